#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <array>

#include "app/shell/single_instance.h"
#include "tests/app/spin.h"

namespace karvolint {
namespace {

using karvolint::testing::SpinUntil;

// Each test has an instance name of its own, so that it never meets a copy of the program or
// another test running on the same machine.
QString UniqueInstanceName()
{
    return QStringLiteral("Karvolint test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }

    // A folder inside the test's temporary folder, created unless told otherwise.
    QString Folder(const QString& name, bool create = true) const
    {
        const QString path = root_.filePath(name);
        if (create)
            QDir().mkpath(path);
        return path;
    }

    QTemporaryDir root_;
    QString name_ = UniqueInstanceName();
};

TEST_F(SingleInstanceTest, SecondCopyHandsItsRequestToTheFirstAndStandsDown)
{
    SingleInstance first(name_, Folder("data"));
    ASSERT_TRUE(first.Claim(1));
    int received = -1;
    QObject::connect(&first, &SingleInstance::RestoreRequested, [&](int mode) { received = mode; });

    // The same folder spelled with a trailing slash, as the program's own data folder is.
    SingleInstance second(name_, Folder("data") + '/');
    // The second copy's Claim blocks while it connects, so the first answers from this loop.
    EXPECT_FALSE(second.Claim(2));
    EXPECT_TRUE(SpinUntil([&] { return received == 2; }));
}

TEST_F(SingleInstanceTest, CopiesWithDifferentDataFoldersRunSideBySide)
{
    SingleInstance first(name_, Folder("first"));
    ASSERT_TRUE(first.Claim(0));
    SingleInstance other(name_, Folder("other"));
    ASSERT_TRUE(other.Claim(0));
    int firstCalls = 0;
    int otherCalls = 0;
    QObject::connect(&first, &SingleInstance::RestoreRequested, [&](int) { ++firstCalls; });
    QObject::connect(&other, &SingleInstance::RestoreRequested, [&](int) { ++otherCalls; });

    // A third start with the first folder goes to the first copy only.
    SingleInstance third(name_, Folder("first"));
    EXPECT_FALSE(third.Claim(1));
    EXPECT_TRUE(SpinUntil([&] { return firstCalls == 1; }));
    EXPECT_EQ(otherCalls, 0);
}

struct FolderSpelling {
    const char* name;
    // Relative to the test's folder; "data" exists, "link" points to it.
    const char* folder;
};

TEST_F(SingleInstanceTest, OneFolderHasOneSocketNameHoweverItIsSpelled)
{
    const QString data = Folder("data");
    ASSERT_TRUE(QFile::link(data, root_.filePath("link")));
    const QString expected = SingleInstance::SocketName(name_, data);
    const std::array<FolderSpelling, 4> spellings = {{
        {"trailing slash", "data/"},
        {"dot segments", "data/./sub/.."},
        {"symbolic link", "link"},
        {"symbolic link with a slash", "link/"},
    }};
    for (const FolderSpelling& s : spellings)
        EXPECT_EQ(SingleInstance::SocketName(name_, root_.filePath(s.folder)), expected) << s.name;
    EXPECT_NE(SingleInstance::SocketName(name_, Folder("another")), expected);
    EXPECT_NE(SingleInstance::SocketName(UniqueInstanceName(), data), expected);
}

TEST_F(SingleInstanceTest, TheNameStaysWhenTheFirstCopyCreatesItsFolder)
{
    // A first start with a new APPDATA claims before the folder exists; a second start finds it.
    ASSERT_TRUE(QFile::link(root_.path(), root_.filePath("link")));
    const QString spelled = root_.filePath("link/new/Karvolint 7.2/");
    const QString before = SingleInstance::SocketName(name_, spelled);
    Folder("new/Karvolint 7.2");
    EXPECT_EQ(SingleInstance::SocketName(name_, spelled), before);
    EXPECT_EQ(SingleInstance::SocketName(name_, root_.filePath("new/Karvolint 7.2")), before);
}

TEST_F(SingleInstanceTest, RequestsOutsideTheFourModesAreIgnored)
{
    SingleInstance first(name_, Folder("data"));
    ASSERT_TRUE(first.Claim(0));
    int calls = 0;
    QObject::connect(&first, &SingleInstance::RestoreRequested, [&](int) { ++calls; });
    SingleInstance other(name_, Folder("data"));
    EXPECT_TRUE(other.HandOver(7));
    EXPECT_TRUE(other.HandOver(3));
    EXPECT_TRUE(SpinUntil([&] { return calls == 1; }));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace karvolint
