# Sourced by the end-to-end scripts. Each run gets a data folder and a temporary folder of its own,
# so that it never meets the settings, saved games or local sockets of another run or of a copy of
# the program that someone else started. The real window needs the X platform of the virtual
# server, whatever platform or scaling the caller's environment asks for (the window tests, for
# one, run offscreen).
e2e_root=$(mktemp -d)
mkdir "$e2e_root/data" "$e2e_root/tmp"
export APPDATA=$e2e_root/data TMPDIR=$e2e_root/tmp LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
data=$APPDATA
