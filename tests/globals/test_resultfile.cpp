#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "globals/resultfile.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

void Write(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

struct stat Stat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st;
}

// The files of a folder other than `keep`, by name.
std::vector<std::string> Others(const fs::path& dir, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != keep) names.push_back(e.path().filename().string());
    return names;
}

// Writes `text` as the result `name` and commits it.
void Replace(const std::string& name, const std::string& text) {
    std::FILE* f = Result_Open(name.c_str());
    ASSERT_NE(f, nullptr) << name;
    std::fputs(text.c_str(), f);
    std::string why;
    ASSERT_TRUE(Result_Commit(f, &why)) << why;
}

class ResultFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "resultfile_XXXXXX";
        ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
        dir_ = tmpl;
        path_ = (dir_ / "result.txt").string();
        old_mask_ = umask(022);
    }
    void TearDown() override {
        umask(old_mask_);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string path_;
    mode_t old_mask_ = 0;
};

TEST_F(ResultFile, AppearsWholeOnlyWhenCommitted) {
    Write(path_, "earlier\n");
    std::FILE* f = Result_Open(path_.c_str());
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "line 1\nline 2\n");
    std::fflush(f);
    EXPECT_EQ(Contents(path_), "earlier\n");  // untouched while being written
    std::string why;
    ASSERT_TRUE(Result_Commit(f, &why)) << why;
    EXPECT_EQ(Contents(path_), "line 1\nline 2\n");
    EXPECT_FALSE(Exists(path_ + ".tmp"));
}

TEST_F(ResultFile, DiscardKeepsTheEarlierFile) {
    Write(path_, "earlier\n");
    std::FILE* f = Result_Open(path_.c_str());
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "half");
    Result_Discard(f);
    EXPECT_EQ(Contents(path_), "earlier\n");
    EXPECT_FALSE(Exists(path_ + ".tmp"));
}

TEST_F(ResultFile, AFileNamedLikeTheTemporaryIsNotTouched) {
    Write(path_ + ".tmp", "someone else's\n");
    Replace(path_, "result\n");
    EXPECT_EQ(Contents(path_), "result\n");
    EXPECT_EQ(Contents(path_ + ".tmp"), "someone else's\n");
}

// The replacement keeps the mode of the file it replaces (umask 022 would
// make each of them 0644); a new file gets the mode the umask gives.
TEST_F(ResultFile, ReplacementKeepsTheMode) {
    for (const mode_t mode : {0600, 0664, 0640, 0444, 0755}) {
        Write(path_, "earlier\n");
        ASSERT_EQ(chmod(path_.c_str(), mode), 0);
        Replace(path_, "result\n");
        EXPECT_EQ(Contents(path_), "result\n");
        EXPECT_EQ(Stat(path_).st_mode & 07777, mode) << std::oct << mode;
        std::remove(path_.c_str());
    }
    for (const mode_t mask : {022, 077, 002}) {
        umask(mask);
        Replace(path_, "result\n");
        EXPECT_EQ(Stat(path_).st_mode & 07777, 0666 & ~mask) << std::oct << mask;
        std::remove(path_.c_str());
    }
}

// Owner and group of the replaced file stay, where the process may set them.
TEST_F(ResultFile, ReplacementKeepsTheOwnerWhereItMay) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    Write(path_, "earlier\n");
    ASSERT_EQ(chown(path_.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
    Replace(path_, "result\n");
    const struct stat st = Stat(path_);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A file of several names is written in place: every name shows the result
// (a rename would leave the old content under the other names).
TEST_F(ResultFile, HardLinkedFileIsWrittenInPlace) {
    const std::string other = (dir_ / "other_name.txt").string();
    Write(path_, "earlier\n");
    ASSERT_EQ(link(path_.c_str(), other.c_str()), 0);
    const ino_t inode = Stat(path_).st_ino;
    Replace(path_, "result\n");
    EXPECT_EQ(Contents(path_), "result\n");
    EXPECT_EQ(Contents(other), "result\n");
    EXPECT_EQ(Stat(path_).st_ino, inode);
    EXPECT_EQ(Stat(path_).st_nlink, 2u);
    EXPECT_TRUE(Others(dir_, "result.txt").size() == 1u);  // no temporary left
}

// A symbolic link stays a link: the temporary lies beside the file it
// finally names (through a second link, relative to each link's folder),
// which keeps its content until the commit.
TEST_F(ResultFile, SymbolicLinkIsFollowedToItsTarget) {
    fs::create_directory(dir_ / "data");
    fs::create_directory(dir_ / "links");
    const std::string target = (dir_ / "data" / "kept.txt").string();
    Write(target, "earlier\n");
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(symlink("../data/kept.txt", (dir_ / "links" / "second").c_str()), 0);
    ASSERT_EQ(symlink("links/second", path_.c_str()), 0);
    std::FILE* f = Result_Open(path_.c_str());
    ASSERT_NE(f, nullptr);
    std::fputs("result\n", f);
    std::fflush(f);
    EXPECT_EQ(Contents(target), "earlier\n");
    EXPECT_TRUE(Exists(target + ".tmp"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(path_ + ".tmp")));
    std::string why;
    ASSERT_TRUE(Result_Commit(f, &why)) << why;
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_TRUE(fs::is_symlink(dir_ / "links" / "second"));
    EXPECT_EQ(Contents(target), "result\n");
    EXPECT_EQ(Stat(target).st_mode & 07777, 0600u);
    EXPECT_FALSE(Exists(target + ".tmp"));

    // A link to a file not yet there creates it.
    ASSERT_EQ(symlink("data/new.txt", (dir_ / "dangling").c_str()), 0);
    Replace((dir_ / "dangling").string(), "new\n");
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));
    EXPECT_EQ(Contents((dir_ / "data" / "new.txt").string()), "new\n");

    // An interrupted result leaves the linked file as it was.
    f = Result_Open(path_.c_str());
    ASSERT_NE(f, nullptr);
    std::fputs("half", f);
    Result_Discard(f);
    EXPECT_EQ(Contents(target), "result\n");
    EXPECT_FALSE(Exists(target + ".tmp"));
}

// Runs `body` as a user other than root (nobody), where the process is root
// and folder permissions would not hold; its result is the child's status.
int As_Unprivileged(const std::function<bool()>& body) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        _exit(body() ? 0 : 1);
    }
    int raw = 0;
    if (waitpid(pid, &raw, 0) != pid || !WIFEXITED(raw)) return -1;
    return WEXITSTATUS(raw);
}

// A writable file in a folder that takes no new file: written in place.
TEST_F(ResultFile, ReadOnlyFolderWritesTheFileInPlace) {
    const fs::path folder = dir_ / "read_only";
    fs::create_directory(folder);
    const std::string name = (folder / "result.txt").string();
    Write(name, "earlier\n");
    ASSERT_EQ(chmod(name.c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    const int status = As_Unprivileged([&] {
        // The folder really refuses a new file to this process.
        if (open((folder / "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600) >= 0) return false;
        std::FILE* f = Result_Open(name.c_str());
        if (f == nullptr) return false;
        std::fputs("result\n", f);
        std::string why;
        return Result_Commit(f, &why);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Contents(name), "result\n");
    EXPECT_EQ(Others(folder, "result.txt").size(), 0u);
    // A new file there cannot be made, and the reason says why.
    const int refused = As_Unprivileged([&] {
        std::string why;
        return Result_Open((folder / "new.txt").c_str(), &why) == nullptr &&
               why == "Permission denied";
    });
    EXPECT_EQ(refused, 0);
}

TEST_F(ResultFile, AFolderAsTheNameIsRefusedWithItsReason) {
    fs::create_directory(dir_ / "folder");
    std::string why;
    EXPECT_EQ(Result_Open((dir_ / "folder").c_str(), &why), nullptr);
    EXPECT_EQ(why, "Is a directory");
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
    EXPECT_EQ(Others(dir_, "folder").size(), 0u);
}

// Temporaries that killed runs left behind (held by no running writer) do
// not block a run: one hundred of them, which used up every name before.
TEST_F(ResultFile, LeftoverTemporariesAreTakenOver) {
    const char* opening = "REPORT OPENING";
    const std::string half = std::string(opening) + " half a report";
    Write(path_ + ".tmp", half);
    for (int k = 1; k < 100; ++k) Write(path_ + ".tmp" + std::to_string(k), half);
    std::string why;
    std::FILE* f = Result_Open(path_.c_str(), &why, opening);
    ASSERT_NE(f, nullptr) << why;
    std::fputs("result\n", f);
    std::fflush(f);
    EXPECT_EQ(Contents(path_ + ".tmp"), "result\n");  // emptied and taken
    ASSERT_TRUE(Result_Commit(f, &why)) << why;
    EXPECT_EQ(Contents(path_), "result\n");
    EXPECT_FALSE(Exists(path_ + ".tmp"));
    EXPECT_EQ(Contents(path_ + ".tmp1"), half);

    // An empty leftover is taken whatever the program's reports begin with.
    Write(path_ + ".tmp", "");
    f = Result_Open(path_.c_str(), &why);
    ASSERT_NE(f, nullptr) << why;
    std::fputs("second\n", f);
    ASSERT_TRUE(Result_Commit(f, &why)) << why;
    EXPECT_EQ(Contents(path_), "second\n");
    EXPECT_FALSE(Exists(path_ + ".tmp"));
}

// A temporary that a running writer holds (its lock), or a file of that
// name that is no report of ours, is left alone: the next name is used.
TEST_F(ResultFile, TemporaryOfARunningWriterIsLeftAlone) {
    const char* opening = "REPORT OPENING";
    Write(path_ + ".tmp", "");
    const int held = open((path_ + ".tmp").c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    Write(path_ + ".tmp1", "a file of the user's own\n");
    std::string why;
    std::FILE* f = Result_Open(path_.c_str(), &why, opening);
    ASSERT_NE(f, nullptr) << why;
    std::fputs("result\n", f);
    std::fflush(f);
    EXPECT_EQ(Contents(path_ + ".tmp"), "");
    EXPECT_EQ(Contents(path_ + ".tmp1"), "a file of the user's own\n");
    EXPECT_EQ(Contents(path_ + ".tmp2"), "result\n");
    ASSERT_TRUE(Result_Commit(f, &why)) << why;
    EXPECT_EQ(Contents(path_), "result\n");
    close(held);
}

// A stop signal removes the temporary and ends the process by that signal;
// the earlier result stays.
TEST_F(ResultFile, StopSignalRemovesTheTemporary) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        Write(path_, "earlier\n");
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            std::FILE* f = Result_Open(path_.c_str());
            if (f == nullptr) _exit(3);
            std::fputs("half a result", f);
            std::fflush(f);
            if (write(ready[1], "x", 1) != 1) _exit(4);
            for (;;) pause();
        }
        close(ready[1]);
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1) << "signal " << sig;
        close(ready[0]);
        EXPECT_TRUE(Exists(path_ + ".tmp"));
        kill(pid, sig);
        int raw = 0;
        ASSERT_EQ(waitpid(pid, &raw, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == sig) << "signal " << sig;
        EXPECT_FALSE(Exists(path_ + ".tmp")) << "signal " << sig;
        EXPECT_EQ(Contents(path_), "earlier\n");
    }
}

TEST(ResultFileErrors, MissingFolderIsRefusedWithItsReason) {
    std::string why;
    EXPECT_EQ(Result_Open("/nonexistent-folder-kestrane/result.txt", &why), nullptr);
    EXPECT_EQ(why, "No such file or directory");
}

TEST(ResultFileErrors, AFullDeviceIsAFailedWriteNotASuccess) {
    std::FILE* f = Result_Open("/dev/full");
    if (f == nullptr) GTEST_SKIP() << "no /dev/full here";
    std::fprintf(f, "result\n");
    std::string why;
    EXPECT_FALSE(Result_Commit(f, &why));
    EXPECT_EQ(why, "No space left on device");
}

}  // namespace
