// The yardstick of the launch script: the smallest Qt 6 Widgets program that maps a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(635, 475);
    window.show();
    return QApplication::exec();
}
