// The registry key as a Name=Value file: where it is looked for, how values are read and
// expanded, and that a write keeps every other line and replaces the file in one step.
#include "platform/atomic_file.h"
#include "platform/registry_file.h"
#include "platform_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvex::test {
namespace {

// Runs the registry key against real files in a temporary folder made anew for each test, with the
// environment variables that steer the lookup pointed into it. A test sets the variables, writes a
// file, opens the key, then reads values or writes one and compares the bytes on disk. The order
// matters: open() looks at the variables when it is called, and value() and setValue() look at
// them again later, so a change between two calls affects a key that is already open. Failing
// writes are checked on three sides: the error text, the file and what the key still answers.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X's with the name it chose, so it needs a writable buffer and not
        // a literal; the path is taken from that buffer afterwards.
        std::string pattern = (fs::temp_directory_path() / "talvex-registry-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        m_home = m_root / "home";
        fs::create_directories(m_home);
        // Nothing of the machine's own configuration takes part.
        m_environment.set("HOME", m_home.string());
        // Unset rather than set to a folder, so that lookups take the default of .config under the
        // HOME given above.
        m_environment.set("XDG_CONFIG_HOME", std::nullopt);
        // This folder is not created by the fixture, so no system-wide key is found until a test
        // points the variable elsewhere. Unsetting it would bring in the standard's default,
        // /etc/xdg.
        m_environment.set("XDG_CONFIG_DIRS", (m_root / "no-system").string());
        m_environment.set("TALVEX_REGISTRY", std::nullopt);
    }
    void TearDown() override
    {
        // The error_code overloads keep cleanup from throwing. Only the root itself gets its
        // permissions back here, so a test that locks a folder below it has to unlock that folder
        // before it ends.
        std::error_code ignored;
        fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_root, ignored);
    }

    // Gives the path only. A test that wants the key pinned puts this path into TALVEX_REGISTRY
    // and writes the file itself.
    fs::path pinned() const { return m_root / "registry.ini"; }

    fs::path m_root;
    fs::path m_home;
    // Restores the variables when the fixture is destroyed, which is after TearDown has removed
    // the folders.
    Environment m_environment;
};

// Walks up the order of precedence: .config under HOME, then an absolute XDG_CONFIG_HOME, then
// TALVEX_REGISTRY. The last is the path of the file itself, so no talvex/registry.ini is added to
// it.
TEST_F(RegistryTest, UserFileIsPinnedOrUnderTheConfigFolder)
{
    EXPECT_EQ(RegistryKey::userFilePath(), m_home / ".config/talvex/registry.ini");
    m_environment.set("XDG_CONFIG_HOME", (m_root / "cfg").string());
    EXPECT_EQ(RegistryKey::userFilePath(), m_root / "cfg/talvex/registry.ini");
    // A relative XDG_CONFIG_HOME is not to be used.
    m_environment.set("XDG_CONFIG_HOME", "relative/cfg");
    EXPECT_EQ(RegistryKey::userFilePath(), m_home / ".config/talvex/registry.ini");
    m_environment.set("TALVEX_REGISTRY", pinned().string());
    EXPECT_EQ(RegistryKey::userFilePath(), pinned());
}

TEST_F(RegistryTest, KeyIsMissingWithoutItsFile)
{
    EXPECT_FALSE(RegistryKey::open().has_value());
    m_environment.set("TALVEX_REGISTRY", pinned().string());
    EXPECT_FALSE(RegistryKey::open().has_value());
    // A pinned key never falls back to a system-wide file.
    writeFile(m_root / "system/talvex/registry.ini", "Install_Dir=/opt/talvex\n");
    // The system-wide file now exists and can be found, so the only thing that keeps open() from
    // using it is the pinned path, whose file is still missing.
    m_environment.set("XDG_CONFIG_DIRS", (m_root / "system").string());
    EXPECT_FALSE(RegistryKey::open().has_value());
}

TEST_F(RegistryTest, ValuesAreReadByTheirExactNames)
{
    m_environment.set("TALVEX_REGISTRY", pinned().string());
    // Mixes comments, blank and odd lines with a repeated name, an empty value, a CRLF end and a
    // last line without an end, to show that none of them disturbs the values around it.
    writeFile(pinned(),
        "# written by the installer\n"
        "Install_Dir=/opt/talvex\n"
        "Remember Window Location 2=True\n"
        "\n"
        "not a value line\n"
        "Spaced = padded \n"
        "Equals=a=b\n"
        "Windows=line\r\n"
        "Empty=\n"
        "Equals=second\n"
        "Last=no line end");
    const std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->sourcePath(), pinned());
    EXPECT_EQ(key->value(InstallDirValue), "/opt/talvex");
    EXPECT_EQ(key->value(RememberWindowValue), "True");
    // The same value by its literal name ties the constant to the text that stands in users'
    // files.
    EXPECT_EQ(key->value("Remember Window Location 2"), "True");
    EXPECT_FALSE(key->value("remember window location 2").has_value());
    // A name that is only the beginning of a stored one does not match.
    EXPECT_FALSE(key->value("Remember Window Location").has_value());
    EXPECT_FALSE(key->value("Spaced").has_value());
    // Blanks around the sign belong to the name and the value, so "Spaced = padded " is stored
    // under "Spaced " with the blank at its end.
    EXPECT_EQ(key->value("Spaced "), " padded ");
    // The line is split at its first sign, giving "a=b", and the later "Equals=second" does not
    // replace it.
    EXPECT_EQ(key->value("Equals"), "a=b");
    EXPECT_EQ(key->value("Windows"), "line");
    // A name with nothing after the sign is present with an empty value, which differs from the
    // nullopt of a missing name.
    EXPECT_EQ(key->value("Empty"), "");
    EXPECT_EQ(key->value("Last"), "no line end");
    EXPECT_FALSE(key->value("not a value line").has_value());
    EXPECT_FALSE(key->value("Missing").has_value());
}

TEST_F(RegistryTest, SystemWideFileIsTheFallbackAndItsInstallFolderIsExpanded)
{
    const fs::path first = m_root / "sys1";
    const fs::path second = m_root / "sys2";
    writeFile(second / "talvex/registry.ini",
        "Install_Dir=$XDG_CONFIG_HOME/talvex\nRemember Window Location 2=False\n");
    // The lookup has to pass a relative entry and a folder without the file before it reaches the
    // second one.
    m_environment.set(
        "XDG_CONFIG_DIRS", "relative/ignored:" + first.string() + ":" + second.string());
    std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->sourcePath(), second / "talvex/registry.ini");
    EXPECT_EQ(key->value(InstallDirValue), m_home.string() + "/.config/talvex");
    // The key is not opened again, yet its answer follows the new variable: the folder is expanded
    // when the value is read, not when the file is.
    m_environment.set("XDG_CONFIG_HOME", (m_root / "cfg").string());
    EXPECT_EQ(key->value(InstallDirValue), (m_root / "cfg/talvex").string());

    // The first folder that has the file wins.
    writeFile(first / "talvex/registry.ini", "Install_Dir=~/talvex\n");
    key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->value(InstallDirValue), m_home.string() + "/talvex");

    // Once the user has a file of their own, the system's is not read.
    writeFile(m_root / "cfg/talvex/registry.ini", "Install_Dir=/home/own\n");
    // XDG_CONFIG_HOME still names cfg from the step above, which makes the file just written the
    // user's own.
    key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->value(InstallDirValue), "/home/own");
}

TEST_F(RegistryTest, ExpansionCoversTheUsersFoldersOnly)
{
    m_environment.set("XDG_CONFIG_HOME", "/x/cfg");
    // A tilde counts only at the start, and only alone or before a slash. The variable is accepted
    // with or without braces but must match as a whole name, so $XDG_CONFIG_HOMES stays as it is,
    // and so does $HOME.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"~", m_home.string()},
        {"~/talvex", m_home.string() + "/talvex"},
        {"~other/talvex", "~other/talvex"},
        {"/a/~/b", "/a/~/b"},
        {"$XDG_CONFIG_HOME/talvex", "/x/cfg/talvex"},
        {"${XDG_CONFIG_HOME}/talvex", "/x/cfg/talvex"},
        {"$XDG_CONFIG_HOMES/talvex", "$XDG_CONFIG_HOMES/talvex"},
        {"$HOME/talvex", "$HOME/talvex"},
        {"/opt/talvex", "/opt/talvex"},
    };
    for (const auto& [text, expanded] : cases) {
        EXPECT_EQ(expandUserFolders(text), expanded) << text;
    }
    m_environment.set("TALVEX_REGISTRY", pinned().string());
    writeFile(pinned(), "Install_Dir=~/i\nOther=~/o\n");
    const std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->value(InstallDirValue), m_home.string() + "/i");
    // Expansion belongs to the install folder's value; the same text under another name comes back
    // as written.
    EXPECT_EQ(key->value("Other"), "~/o");
}

TEST_F(RegistryTest, WritingReplacesTheValueInPlaceAndKeepsEveryOtherLine)
{
    m_environment.set("TALVEX_REGISTRY", pinned().string());
    // The CRLF after the comment, the blank line, the line without a sign and the missing end of
    // the last line are what a careless rewrite would normalise or lose.
    const std::string before =
        "# comment\r\nInstall_Dir=~/talvex\n\nRemember Window Location 2=False"
        "\nodd line\nLast=1";
    writeFile(pinned(), before);
    std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    std::string error;
    ASSERT_TRUE(key->setValue(RememberWindowValue, "True", &error)) << error;
    // Only the text after the sign changes, and the line keeps its place. The last line gains the
    // line end it lacked.
    EXPECT_EQ(readFile(pinned()),
        "# comment\r\nInstall_Dir=~/talvex\n\nRemember Window Location 2="
        "True\nodd line\nLast=1\n");
    // After a successful write the open key answers with the new value without being opened again.
    EXPECT_EQ(key->value(RememberWindowValue), "True");
    // A name the file does not hold yet is appended after the last line. The line end added by the
    // first write is what keeps it from running into "Last=1".
    ASSERT_TRUE(key->setValue("New Value", "x y", &error)) << error;
    EXPECT_EQ(readFile(pinned()),
        "# comment\r\nInstall_Dir=~/talvex\n\nRemember Window Location 2="
        "True\nodd line\nLast=1\nNew Value=x y\n");
    // Opening again proves that the value comes from the disk and not from what the key remembers.
    key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->value("New Value"), "x y");
}

TEST_F(RegistryTest, WriteReplacesTheFileInOneStep)
{
    m_environment.set("TALVEX_REGISTRY", pinned().string());
    writeFile(pinned(), "Install_Dir=/opt\nRemember Window Location 2=False\n");
    ::chmod(pinned().c_str(), 0640);
    // A second name for the old file shows whether it was rewritten in place or replaced.
    const fs::path oldName = m_root / "old-link";
    // Both names share one inode. A rewrite in place would show through old-link too, while a
    // rename over registry.ini leaves old-link with the old content.
    fs::create_hard_link(pinned(), oldName);
    std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    ASSERT_TRUE(key->setValue(RememberWindowValue, "True"));
    EXPECT_EQ(readFile(oldName), "Install_Dir=/opt\nRemember Window Location 2=False\n");
    EXPECT_EQ(readFile(pinned()), "Install_Dir=/opt\nRemember Window Location 2=True\n");
    // The replacement is a new file, so the mode 0640 (owner reads and writes, group reads) has to
    // be carried over to it from the old one.
    EXPECT_EQ(fs::status(pinned()).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_root)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, hence the sort. The exact list shows that no temporary file
    // stays behind.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"home", "old-link", "registry.ini"}));
}

TEST_F(RegistryTest, ALinkedFileIsWrittenAtItsTarget)
{
    const fs::path target = m_root / "dotfiles/registry.ini";
    writeFile(target, "Install_Dir=/opt\n");
    fs::create_symlink(target, pinned());
    m_environment.set("TALVEX_REGISTRY", pinned().string());
    std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    ASSERT_TRUE(key->setValue(RememberWindowValue, "True"));
    // A rename onto the link's own name would turn it into a plain file and leave the target
    // stale, so the write has to land where the link points.
    EXPECT_TRUE(fs::is_symlink(pinned()));
    EXPECT_EQ(readFile(target), "Install_Dir=/opt\nRemember Window Location 2=True\n");
}

TEST_F(RegistryTest, WritesGoToTheUserFileStartingFromTheSystemOne)
{
    const fs::path system = m_root / "sys/talvex/registry.ini";
    const std::string systemText = "# system\nInstall_Dir=$XDG_CONFIG_HOME/talvex\n";
    writeFile(system, systemText);
    m_environment.set("XDG_CONFIG_DIRS", (m_root / "sys").string());
    std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    std::string error;
    // The user's talvex folder does not exist yet, since SetUp makes only the home folder, so the
    // write has to create it.
    ASSERT_TRUE(key->setValue(RememberWindowValue, "True", &error)) << error;
    EXPECT_EQ(readFile(system), systemText);
    const fs::path user = m_home / ".config/talvex/registry.ini";
    // The user's file begins as a copy of the system's text, comment included. $XDG_CONFIG_HOME is
    // copied unexpanded, so it goes on following the variable.
    EXPECT_EQ(readFile(user), systemText + "Remember Window Location 2=True\n");
    key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->sourcePath(), user);
    EXPECT_EQ(key->value(InstallDirValue), m_home.string() + "/.config/talvex");
}

TEST_F(RegistryTest, TextsThatWouldChangeTheLinesAreRefused)
{
    m_environment.set("TALVEX_REGISTRY", pinned().string());
    const std::string before = "A=1\n";
    writeFile(pinned(), before);
    std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    // Each pair would read back as something else. The name "A=B" would split into A and "B=x",
    // the value "x\nB=2" would add a second line, and the carriage return at the end of "x\r"
    // would be dropped on reading.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"", "x"}, {"A=B", "x"}, {"A\nB", "x"}, {"A", "x\nB=2"}, {"A", "x\r"}}) {
        std::string error;
        EXPECT_FALSE(key->setValue(name, value, &error)) << name;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(readFile(pinned()), before);
}

TEST_F(RegistryTest, AWriteThatFailsPartWayLeavesTheFileAsItWas)
{
    m_environment.set("TALVEX_REGISTRY", pinned().string());
    const std::string before = "Install_Dir=/opt\n";
    writeFile(pinned(), before);
    std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    std::string error;
    {
        // Writes past 64 bytes fail with EFBIG, for root as well; its signal is ignored here.
        const auto handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        ::getrlimit(RLIMIT_FSIZE, &previous);
        // Only the soft limit is lowered. The hard one stays, so the process may raise the soft
        // limit back to the saved value afterwards.
        rlimit reduced = previous;
        reduced.rlim_cur = 64;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &reduced), 0);
        // The new text would be 17 bytes for the old line, 27 for the name and its sign, 200 for
        // the value and 1 for the line end. That is 245, so the limit of 64 cuts the write off
        // part way.
        EXPECT_FALSE(key->setValue(RememberWindowValue, std::string(200, 'x'), &error));
        ::setrlimit(RLIMIT_FSIZE, &previous);
        ::signal(SIGXFSZ, handler);
    }
    EXPECT_NE(error.find(pinned().string()), std::string::npos) << error;
    EXPECT_EQ(readFile(pinned()), before);
    // The key must not remember a value that did not reach the disk.
    EXPECT_EQ(key->value(RememberWindowValue), std::nullopt);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_root)) {
        ++entries;
    }
    EXPECT_EQ(entries, 2U); // home and registry.ini: no temporary file is left

    // A user folder that cannot be made, where a plain file stands in its way.
    writeFile(m_root / "blocked", "not a folder");
    // The key was opened from another path. The write works out its target from the variable at
    // this moment, so the open key now aims at the blocked folder.
    m_environment.set("TALVEX_REGISTRY", (m_root / "blocked/registry.ini").string());
    error.clear();
    EXPECT_FALSE(key->setValue(RememberWindowValue, "True", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readFile(m_root / "blocked"), "not a folder");
}

TEST_F(RegistryTest, AReadOnlyFolderRefusesTheWrite)
{
    // Permission bits do not stop root, so the refusal expected below would not happen.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into a read-only folder";
    }
    const fs::path folder = m_root / "ro";
    writeFile(folder / "registry.ini", "A=1\n");
    m_environment.set("TALVEX_REGISTRY", (folder / "registry.ini").string());
    std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    ::chmod(folder.c_str(), 0500);
    std::string error;
    // The file itself is still writable. The write is refused because replacing it needs a new
    // name in the folder, and mode 0500 does not allow one.
    EXPECT_FALSE(key->setValue("A", "2", &error));
    ::chmod(folder.c_str(), 0700);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readFile(folder / "registry.ini"), "A=1\n");
}

// A key file that is a FIFO, a link to an endless device, a folder or far too large is no key:
// the window starts (and shows that the key is missing) instead of hanging, and a write does
// not replace it.
TEST_F(RegistryTest, AKeyFileThatIsNoRegularFileIsNeverRead)
{
    m_environment.set("TALVEX_REGISTRY", pinned().string());
    const Fifo fifo(pinned());
    EXPECT_FALSE(RegistryKey::open().has_value());
    EXPECT_TRUE(fifo.intact());

    // Each file is made by its own function just before it is tried, and the case's name is also
    // the file's name under the root.
    for (const auto& [name, make] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"zero", [this] { fs::create_symlink("/dev/zero", m_root / "zero"); }},
             {"folder", [this] { fs::create_directory(m_root / "folder"); }},
             {"huge",
                 [this] {
                     writeFile(m_root / "huge", std::string(std::size_t{2} * 1024 * 1024, 'x'));
                 }},
         }) {
        SCOPED_TRACE(name);
        make();
        m_environment.set("TALVEX_REGISTRY", (m_root / name).string());
        EXPECT_FALSE(RegistryKey::open().has_value());
    }

    // A key read before the file became a FIFO: the write refuses to read it.
    m_environment.set("TALVEX_REGISTRY", (m_root / "later.ini").string());
    writeFile(m_root / "later.ini", "A=1\n");
    std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    // The name has to be free first, because mkfifo fails on one that exists.
    fs::remove(m_root / "later.ini");
    const Fifo later(m_root / "later.ini");
    std::string error;
    // The write starts from the file as it is now, not from the lines read at open, and that is
    // where it meets the FIFO.
    EXPECT_FALSE(key->setValue(RememberWindowValue, "True", &error));
    EXPECT_NE(error.find("later.ini: it is not a regular file"), std::string::npos) << error;
    EXPECT_TRUE(later.intact());
}

// A key whose file is there but cannot be read is told apart from one that does not exist: the
// first says which file and the system's reason, the second says nothing. Only a missing user
// file lets a system-wide one stand in; an unreadable one is never passed over for it.
TEST_F(RegistryTest, AnUnreadableKeyFileIsToldApartFromAMissingOne)
{
    const fs::path system = m_root / "sys/talvex/registry.ini";
    // A readable system-wide file is in place during all the cases, so a wrong fallback would show
    // up as a key where none is expected.
    writeFile(system, "Install_Dir=/opt/system\n");
    writeFile(m_root / "plain", "not a folder");
    fs::create_symlink(m_root / "nowhere", m_root / "dangling");
    const Fifo fifo(m_root / "fifo");
    fs::create_directory(m_root / "folder");
    // Opens like a regular file, but a read from its start fails with EIO because nothing is
    // mapped at address zero. That gives a read error after a successful open.
    fs::create_symlink("/proc/self/mem", m_root / "memory");
    writeFile(m_root / "huge", std::string(std::size_t{2} * 1024 * 1024, 'x'));
    // Root reads a file whatever its permissions, but not a write-only kernel setting: the
    // kernel checks those bits for root too.
    fs::path locked = "/proc/sys/vm/drop_caches";
    if (::geteuid() != 0) {
        locked = m_root / "locked";
        writeFile(locked, "Install_Dir=/opt\n");
        fs::permissions(locked, fs::perms::none);
    }

    struct Case {
        const char* what;
        fs::path path;
        std::string reason; // empty: the key does not exist
    };
    // The first three count as missing: no such name, a link that leads nowhere, and a path that
    // runs through a plain file. The others exist, so a reason is expected.
    std::vector<Case> cases = {
        {"no file", m_root / "absent.ini", {}},
        {"a dangling link", m_root / "dangling", {}},
        {"a path through a plain file", m_root / "plain/registry.ini", {}},
        {"a folder", m_root / "folder", "it is a folder"},
        {"a FIFO", m_root / "fifo", "it is not a regular file"},
        {"a read error", m_root / "memory", std::strerror(EIO)},
        {"far too large", m_root / "huge", "it is larger than 1 MiB"},
    };
    // The kernel setting may be absent where the tests run as root; the case is then left out.
    if (fs::exists(locked)) {
        cases.push_back({"no read permission", locked, std::strerror(EACCES)});
    }
    // The unpinned pass comes second and leaves TALVEX_REGISTRY unset, which the check of the
    // system-wide file after the loop depends on.
    for (const bool pinnedKey : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (pinnedKey ? ", pinned" : ", the user's file"));
            fs::path user = c.path;
            if (pinnedKey) {
                m_environment.set("TALVEX_REGISTRY", c.path.string());
                m_environment.set("XDG_CONFIG_DIRS", (m_root / "sys").string());
            } else {
                // The user's file under $XDG_CONFIG_HOME, linked to the case's file.
                m_environment.set("TALVEX_REGISTRY", std::nullopt);
                m_environment.set("XDG_CONFIG_DIRS", (m_root / "sys").string());
                const fs::path config = m_root / "cfg";
                // Clears the link of the case before, as create_symlink fails on a name that
                // exists. remove_all deletes the link itself and does not follow it to the case's
                // file.
                fs::remove_all(config);
                user = config / "talvex/registry.ini";
                fs::create_directories(user.parent_path());
                // The case without a file gets no link at all, since a link to a missing file
                // would only repeat the dangling case.
                if (c.path.filename() != "absent.ini") {
                    fs::create_symlink(c.path, user);
                }
                m_environment.set("XDG_CONFIG_HOME", config.string());
            }
            // Starting with text in it shows that open() empties the error when the key is merely
            // missing.
            std::string error = "left over";
            const std::optional<RegistryKey> key = RegistryKey::open(&error);
            if (c.reason.empty()) {
                EXPECT_TRUE(error.empty()) << error;
                if (pinnedKey) {
                    EXPECT_FALSE(key.has_value());
                } else {
                    // A missing user file: the system-wide one is read.
                    ASSERT_TRUE(key.has_value());
                    EXPECT_EQ(key->sourcePath(), system);
                }
            } else {
                EXPECT_FALSE(key.has_value());
                // The message names the path that was looked up, so in the unpinned pass it gives
                // the link and not the file behind it.
                EXPECT_EQ(error, "Cannot read " + user.string() + ": " + c.reason);
            }
            // Without a place for the reason, the answer is the same.
            EXPECT_EQ(RegistryKey::open().has_value(), key.has_value());
        }
    }
    EXPECT_TRUE(fifo.intact());

    // No user file and a system-wide one that cannot be read: that one is named.
    m_environment.set("XDG_CONFIG_HOME", (m_root / "empty-cfg").string());
    // The file has to go before a folder can take its name. XDG_CONFIG_DIRS still points at sys
    // from the loop.
    fs::remove(system);
    fs::create_directory(system);
    std::string error;
    EXPECT_FALSE(RegistryKey::open(&error).has_value());
    EXPECT_EQ(error, "Cannot read " + system.string() + ": it is a folder");
}

// The one writer's commit failing (the rename that puts the new file in place) is a failure
// of the write, reported with the system's reason.
TEST_F(RegistryTest, AFailedCommitIsAFailedWrite)
{
    m_environment.set("TALVEX_REGISTRY", pinned().string());
    writeFile(pinned(), "A=1\n");
    std::optional<RegistryKey> key = RegistryKey::open();
    ASSERT_TRUE(key.has_value());
    // The function is asked at the steps of the replacement and returns the errno to fail with, or
    // 0 to let the step go on. Here the steps other than the rename run for real.
    setReplaceFailureForTests(
        [](ReplaceStep step) { return step == ReplaceStep::Rename ? EIO : 0; });
    std::string error;
    EXPECT_FALSE(key->setValue("A", "2", &error));
    // An empty function takes the failure out again, so that it does not reach the writes of later
    // tests.
    setReplaceFailureForTests({});
    EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
    EXPECT_EQ(readFile(pinned()), "A=1\n");
    // With the rename refused, the key goes on answering with the old value, in step with the
    // file.
    EXPECT_EQ(key->value("A"), "1");
}

} // namespace
} // namespace talvex::test
