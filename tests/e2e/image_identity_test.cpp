// The image keeps what it is when it is rebuilt: its owner, group and mode
// in shared folders, its ACL and other attributes, its hard links, a bind
// mount, a link's target as far as the system follows the link; it gets no
// ACL from its folder; the file that replaces it is closed to others until
// it has the image's mode; and a new image is made as any new file there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>

#include "image_fixture.h"
#include "private_mount.h"
#include "sandbox.h"
#include "user_namespace.h"

namespace fs = std::filesystem;

namespace {

// An ACL as the system keeps it in the attribute: version 2, then each
// entry's tag, permissions and id (none for the owner, group, mask, other).
struct AclEntry {
    uint16_t tag;
    uint16_t permissions;
    uint32_t id = 0xFFFFFFFF;
};
enum : uint16_t { kOwner = 0x01, kUser = 0x02, kGroup = 0x04, kMask = 0x10, kOther = 0x20 };

std::string aclAttribute(const std::vector<AclEntry>& entries)
{
    auto little = [](uint64_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return out;
    };
    std::string bytes = little(2, 4);
    for (const auto& e : entries) bytes += little(e.tag, 2) + little(e.permissions, 2) + little(e.id, 4);
    return bytes;
}

void setAttribute(const fs::path& path, const char* name, const std::string& value)
{
    ASSERT_EQ(::setxattr(path.c_str(), name, value.data(), value.size(), 0), 0) << name;
}

// The attribute's value, or "(none)".
std::string attributeOf(const fs::path& path, const char* name)
{
    std::string value(4096, '\0');
    const ssize_t length = ::getxattr(path.c_str(), name, value.data(), value.size());
    return length < 0 ? "(none)" : value.substr(0, static_cast<size_t>(length));
}

}  // namespace

TEST(ImageIdentity, OwnerGroupAndModeStayInSharedFolders)
{
    // Rebuilt by the user nobody: root's image in a sticky folder that all
    // may write, which no rename may replace, and a group's image in the
    // group's folder. Rebuilt by root: a user's image.
    struct Case {
        const char* name;
        mode_t folderMode;
        gid_t folderGroup;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool asNobody;
    };
    const Case cases[] = {
        {"another's image in a sticky folder", 01777, 0, 0, 0, 0666, true},
        {"a group's image in its folder", 02770, nobodyGroup(), 0, nobodyGroup(), 0660, true},
        {"root rebuilding a user's image", 0755, 0, nobodyUser(), nobodyGroup(), 0644, false},
    };
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: images of other users and groups, rebuilt as the user nobody";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sandbox box;
        ASSERT_EQ(::chown(box.dir().c_str(), 0, c.folderGroup), 0);
        ASSERT_EQ(::chmod(box.dir().c_str(), c.folderMode), 0);
        box.write("prog.asm", kProgram);
        box.write("prog.TAP", oldImage());
        const fs::path image = box.dir() / "prog.TAP";
        ASSERT_EQ(::chown(image.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(image.c_str(), c.mode), 0);
        RunResult r = box.runWith({"prog"}, {.unprivileged = c.asNobody});
        EXPECT_EQ(r.output, kHead);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
        const struct stat after = statusOf(image);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_gid, c.group);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
    }
}

TEST(ImageIdentity, TheImagesAttributesAndLinksStay)
{
    {
        // An ACL that lets another user write, and an attribute of the
        // user's: the image is written in place, keeping its inode.
        Sandbox box;
        box.write("prog.asm", kProgram);
        box.write("prog.TAP", oldImage());
        const fs::path image = box.dir() / "prog.TAP";
        const std::string acl = aclAttribute(
            {{kOwner, 6}, {kUser, 6, runnerUser()}, {kGroup, 4}, {kMask, 6}, {kOther, 4}});
        setAttribute(image, "system.posix_acl_access", acl);
        setAttribute(image, "user.origin", "the studio's build");
        const struct stat before = statusOf(image);
        RunResult r = box.run({"prog"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
        EXPECT_EQ(attributeOf(image, "system.posix_acl_access"), acl);
        EXPECT_EQ(attributeOf(image, "user.origin"), "the studio's build");
        EXPECT_EQ(statusOf(image).st_mode, before.st_mode);
        EXPECT_EQ(statusOf(image).st_ino, before.st_ino);
    }
    {
        // A second name for the image sees the new image too.
        Sandbox box;
        box.write("prog.asm", kProgram);
        box.write("prog.TAP", oldImage());
        fs::create_hard_link(box.dir() / "prog.TAP", box.dir() / "copy.TAP");
        RunResult r = box.run({"prog"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
        EXPECT_TRUE(box.read("copy.TAP") == kNewImage);
        EXPECT_EQ(statusOf(box.dir() / "copy.TAP").st_ino, statusOf(box.dir() / "prog.TAP").st_ino);
        EXPECT_EQ(statusOf(box.dir() / "prog.TAP").st_nlink, 2u);
    }
}

TEST(ImageIdentity, ANewImageIsMadeAsAnyNewFileInItsFolder)
{
    // A folder whose default ACL lets the group write what is made there:
    // the image gets what a file made by open(2) with 0666 gets.
    Sandbox box;
    fs::create_directory(box.dir() / "shared");
    setAttribute(box.dir() / "shared", "system.posix_acl_default",
                 aclAttribute({{kOwner, 6}, {kGroup, 6}, {kOther, 4}}));
    box.write("shared/prog.asm", kProgram);
    RunResult r = box.run({"shared/prog"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(box.read("shared/prog.TAP") == newImage("shared/prog"));
    const fs::path reference = box.dir() / "shared/reference";
    ::close(::open(reference.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666));
    const fs::path image = box.dir() / "shared/prog.TAP";
    EXPECT_EQ(statusOf(image).st_mode, statusOf(reference).st_mode);
    EXPECT_EQ(statusOf(image).st_mode & 0777, 0664u);
    EXPECT_EQ(attributeOf(image, "system.posix_acl_access"), attributeOf(reference, "system.posix_acl_access"));
}

TEST(ImageIdentity, AnOldImageGetsNoAclFromItsFolder)
{
    // A plain image in a folder given a default ACL since: any new file
    // there would carry an ACL that the image never had.
    Sandbox box;
    box.write("prog.asm", kProgram);
    box.write("prog.TAP", oldImage());
    setAttribute(box.dir(), "system.posix_acl_default",
                 aclAttribute({{kOwner, 6}, {kUser, 6, runnerUser()}, {kGroup, 4}, {kMask, 6}, {kOther, 4}}));
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, kHead);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
    EXPECT_EQ(attributeOf(box.dir() / "prog.TAP", "system.posix_acl_access"), "(none)");
    EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
}

TEST(ImageIdentity, AnImageThatCarriesWhatTheFolderGivesIsReplaced)
{
    // An image made in a folder whose default ACL gives every new file an
    // ACL, as SELinux gives every file a label: a new file there carries
    // the same, so the image is replaced. An attribute of the user's on
    // top, which no new file gets, keeps it in place; so does the ACL
    // changed since (as setfacl -m u:nobody:--- changes it), which a new
    // file would carry by the same name but with other entries.
    struct Case {
        const char* name;
        const char* extra;  // an attribute of the user's
        bool nobodyDenied;
        bool replaced;
    };
    const Case cases[] = {
        {"the folder's ACL only", nullptr, false, true},
        {"user.origin", "user.origin", false, false},
        {"the ACL denies the user nobody", nullptr, true, false},
    };
    for (const auto& [name, extra, nobodyDenied, replaced] : cases) {
        SCOPED_TRACE(name);
        Sandbox box;
        fs::create_directory(box.dir() / "shared");
        setAttribute(box.dir() / "shared", "system.posix_acl_default",
                     aclAttribute({{kOwner, 6}, {kUser, 6, runnerUser()}, {kGroup, 4}, {kMask, 6}, {kOther, 4}}));
        box.write("shared/prog.asm", kProgram);
        const fs::path image = box.dir() / "shared/prog.TAP";
        ASSERT_EQ(box.run({"shared/prog"}).exitCode, 0);
        if (nobodyDenied) {
            // Entries of named users in the order of their ids.
            std::map<uint32_t, uint16_t> users{{runnerUser(), 6}};
            users[nobodyUser()] = 0;
            std::vector<AclEntry> entries{{kOwner, 6}};
            for (const auto& [id, permissions] : users) entries.push_back({kUser, permissions, id});
            entries.insert(entries.end(), {{kGroup, 4}, {kMask, 6}, {kOther, 4}});
            setAttribute(image, "system.posix_acl_access", aclAttribute(entries));
        }
        const std::string acl = attributeOf(image, "system.posix_acl_access");
        ASSERT_NE(acl, "(none)");
        if (extra) setAttribute(image, extra, "the studio's build");
        box.write("shared/prog.TAP", oldImage());
        const struct stat before = statusOf(image);
        RunResult r = box.run({"shared/prog"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(box.read("shared/prog.TAP") == newImage("shared/prog"));
        EXPECT_EQ(statusOf(image).st_ino != before.st_ino, replaced);
        EXPECT_EQ(statusOf(image).st_mode, before.st_mode);
        EXPECT_EQ(attributeOf(image, "system.posix_acl_access"), acl);
        if (extra) {
            EXPECT_EQ(attributeOf(image, extra), "the studio's build");
        }
        EXPECT_EQ(namesIn(box.dir() / "shared"), (std::set<std::string>{"prog.asm", "prog.TAP"}));
    }
}

TEST(ImageIdentity, TheHiddenFileThatReplacesAnImageIsClosedToOthersUntilItHasTheImagesMode)
{
    // Without O_TMPFILE the new file has its hidden name from its creation.
    // Held at the fchmod that gives it the image's mode, it is the owner's
    // alone whatever the umask, and the image ends with its old mode. Under
    // a folder's default ACL, made 0600 and given the mode after, it ends
    // with the old image's ACL, which that got from its creation with 0666
    // and the same change of mode.
    if (!haveStrace()) GTEST_SKIP() << kNoStrace;
    struct Case {
        const char* name;
        mode_t mode;
        const char* umask;
        bool folderAcl;
    };
    const Case cases[] = {
        {"0644, umask 022", 0644, "022", false},
        {"0644, umask 000", 0644, "000", false},
        {"0640, umask 077", 0640, "077", false},
        {"0640, the folder's default ACL", 0640, "022", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sandbox box;
        if (c.folderAcl) {
            setAttribute(box.dir(), "system.posix_acl_default",
                         aclAttribute({{kOwner, 6}, {kUser, 6, runnerUser()}, {kGroup, 4}, {kMask, 6}, {kOther, 4}}));
        }
        box.write("prog.asm", kProgram);
        box.write("prog.TAP", oldImage());
        const std::string hidden = withoutUnnamedFile(box);
        const fs::path image = box.dir() / "prog.TAP";
        ASSERT_EQ(::chmod(image.c_str(), c.mode), 0);
        const std::string acl = attributeOf(image, "system.posix_acl_access");
        ASSERT_EQ(acl == "(none)", !c.folderAcl);
        const ino_t inode = statusOf(image).st_ino;
        // Held for two seconds, so that the shell's look falls in the hold
        // even on a loaded machine.
        RunResult r = box.shell(std::string("umask ") + c.umask + "\n" +
                                traced(hidden + " -e trace=openat,fchmod -e inject=fchmod:delay_enter=2000000") +
                                " & keldo=$!\n"
                                "i=0\n"
                                "until /bin/grep -qF /.keldo- .bin/trace.log 2>/dev/null || [ $i -ge 1000 ]; do\n"
                                "  /bin/sleep 0.01; i=$((i + 1))\n"
                                "done\n"
                                "/bin/stat -c %a .keldo-* > .bin/held.log 2>&1\n"
                                "wait $keldo\n");
        // The held call is the hidden file's first change of mode.
        EXPECT_EQ(callNumber(box.read(".bin/trace.log"), "fchmod", "/.keldo-"), 1);
        EXPECT_EQ(box.read(".bin/held.log"), "600\n");
        EXPECT_EQ(r.output, kHead);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
        EXPECT_NE(statusOf(image).st_ino, inode);
        EXPECT_EQ(statusOf(image).st_mode & 07777, c.mode);
        EXPECT_EQ(attributeOf(image, "system.posix_acl_access"), acl);
        EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
    }
}

TEST(ImageIdentity, ABindMountedImageGetsTheImageWhereItIsMounted)
{
    // A container's volume of one file: no rename can replace it.
    if (const auto why = mountsUnavailable()) GTEST_SKIP() << *why;
    Sandbox box;
    box.write("prog.asm", kProgram);
    box.write("volume.TAP", oldImage());
    box.write("prog.TAP", "");
    PrivateMount volume = PrivateMount::bind(box.dir() / "volume.TAP", box.dir() / "prog.TAP");
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, kHead);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(box.read("volume.TAP") == kNewImage);
    EXPECT_EQ(statusOf(box.dir() / "prog.TAP").st_ino, statusOf(box.dir() / "volume.TAP").st_ino);
    EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP", "volume.TAP"}));
}

TEST(ImageIdentity, ALinkInAStickyFolderIsFollowedOnlyWhereTheShellFollowsIt)
{
    // The user nobody's link in root's sticky folder that all may write,
    // to a file of root's; root rebuilds. Where the system refuses to
    // follow such a link (fs.protected_symlinks), it refuses the shell's
    // own write and keldo's alike.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: a link of the user nobody's, followed by root";
    const std::string victim = "victim's own file";
    Sandbox box;
    ASSERT_EQ(::chmod(box.dir().c_str(), 01777), 0);
    box.write("home/victim.TAP", victim);
    box.write("prog.asm", kProgram);
    fs::create_symlink(box.dir() / "home/victim.TAP", box.dir() / "prog.TAP");
    ASSERT_EQ(::lchown((box.dir() / "prog.TAP").c_str(), nobodyUser(), nobodyGroup()), 0);

    const bool followed = box.shell("echo shell > prog.TAP").exitCode == 0;
    EXPECT_EQ(box.read("home/victim.TAP"), followed ? "shell\n" : victim);
    box.write("home/victim.TAP", victim);
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, followed ? kHead : kHead + "\nCannot write file: prog.TAP\n");
    EXPECT_EQ(r.exitCode, followed ? 0 : 1);
    EXPECT_TRUE(box.read("home/victim.TAP") == (followed ? kNewImage : victim));
    EXPECT_TRUE(fs::is_symlink(box.dir() / "prog.TAP"));
    EXPECT_EQ(statusOf(box.dir() / "prog.TAP").st_uid, nobodyUser());
}
