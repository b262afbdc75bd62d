#pragma once
// Every test that starts the main window gives it a data folder and a temporary folder of its own,
// so that no test sees another's settings, players, saved games or temporary files.

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "app/shell/Mainunit.h"
#include "core/persist/store.h"

namespace karvolint::testing {

class WindowFolders {
public:
    WindowFolders() : hadTemp_(qEnvironmentVariableIsSet("TMPDIR")), oldTemp_(qgetenv("TMPDIR"))
    {
        EXPECT_TRUE(temp_.isValid() && data_.isValid());
        qputenv("TMPDIR", temp_.path().toLocal8Bit());
        folders.programFolder = KARVOLINT_SOURCE_DIR;
        folders.dataFolder = data_.path().toStdString();
    }
    ~WindowFolders()
    {
        if (hadTemp_)
            qputenv("TMPDIR", oldTemp_);
        else
            qunsetenv("TMPDIR");
    }
    WindowFolders(const WindowFolders&) = delete;
    WindowFolders& operator=(const WindowFolders&) = delete;

    // Stores settings of the player in use, as an earlier run of the program would have.
    void Preset(std::initializer_list<std::pair<SettingId, int>> settings) const
    {
        SettingsStore store(folders.dataFolder);
        StoreMemory memory;
        ASSERT_TRUE(LoadAtStart(store, memory).Ok());
        for (const auto& [id, value] : settings)
            ASSERT_TRUE(ChangeSetting(store, memory, id, value).Ok());
    }

    // The settings the next start would read.
    Settings Stored() const
    {
        SettingsStore store(folders.dataFolder);
        StoreMemory memory;
        EXPECT_TRUE(LoadAtStart(store, memory).Ok());
        return memory.settings;
    }

    StartFolders folders;

private:
    QTemporaryDir temp_;
    QTemporaryDir data_{temp_.path() + QStringLiteral("/data")};
    bool hadTemp_;
    QByteArray oldTemp_;
};

}  // namespace karvolint::testing
