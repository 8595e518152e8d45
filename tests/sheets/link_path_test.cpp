#include "pdf/link_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "pdf/same_file.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed with everything in it.
class LinkPath : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "link_path_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = fs::canonical(pattern).string();
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string at(const std::string& name) const { return folder_ + "/" + name; }
    void make(const std::string& name) const { std::ofstream(at(name)) << "x"; }

    std::string folder_;
};

// The writer writes through the links a path names, and the same-file guard compares the files the
// links end at: both read one resolver, for files that exist and for files still to be made.
TEST_F(LinkPath, LinksAreFollowedToFilesThatMayNotExistYet) {
    fs::create_directory(at("sub"));
    fs::create_symlink("sub", at("folderLink"));
    fs::create_symlink("new.pdf", at("toNew"));            // relative, to a file still to be made
    fs::create_symlink(at("sub/deep.pdf"), at("toDeep"));  // absolute
    fs::create_symlink("toNew", at("twoHops"));
    struct Case {
        const char* name;
        std::string path;
        std::string through;   // throughLinks
        std::string resolved;  // resolvedPath
    };
    const Case cases[] = {
        {"no link", at("plain.pdf"), at("plain.pdf"), at("plain.pdf")},
        {"a relative link", at("toNew"), at("new.pdf"), at("new.pdf")},
        {"an absolute link", at("toDeep"), at("sub/deep.pdf"), at("sub/deep.pdf")},
        {"two links in a row", at("twoHops"), at("new.pdf"), at("new.pdf")},
        {"a linked folder", at("folderLink/x.pdf"), at("folderLink/x.pdf"), at("sub/x.pdf")},
        {"dots in the folder", at("sub/../plain.pdf"), at("sub/../plain.pdf"), at("plain.pdf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(throughLinks(c.path), c.through);
        EXPECT_EQ(resolvedPath(c.path), c.resolved);
    }
    EXPECT_TRUE(nameSameFile(at("twoHops"), at("new.pdf"))) << "neither exists yet";
    EXPECT_TRUE(nameSameFile(at("folderLink/x.pdf"), at("sub/../sub/x.pdf")));
    EXPECT_FALSE(nameSameFile(at("toNew"), at("toDeep")));
    make("new.pdf");
    EXPECT_TRUE(nameSameFile(at("twoHops"), at("new.pdf"))) << "both exist now";
    EXPECT_FALSE(nameSameFile(at("twoHops"), at("toDeep"))) << "one exists, the other not";
}

TEST_F(LinkPath, ALoopOfLinksIsNoFile) {
    fs::create_symlink("b", at("a"));
    fs::create_symlink("a", at("b"));
    errno = 0;
    EXPECT_EQ(throughLinks(at("a")), "");
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(resolvedPath(at("a")), at("a"));
    EXPECT_FALSE(nameSameFile(at("a"), at("b"))) << "two names of no file are told apart by name";
}

}  // namespace
