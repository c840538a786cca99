#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "globals/resultfile.h"

namespace {

std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

class ResultFile : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = ::testing::TempDir() + "resultfile_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        std::remove(path_.c_str());
    }
    void TearDown() override { std::remove(path_.c_str()); }
    std::string path_;
};

TEST_F(ResultFile, AppearsWholeOnlyWhenCommitted) {
    {
        std::ofstream earlier(path_);
        earlier << "earlier\n";
    }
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
    {
        std::ofstream earlier(path_);
        earlier << "earlier\n";
    }
    std::FILE* f = Result_Open(path_.c_str());
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "half");
    Result_Discard(f);
    EXPECT_EQ(Contents(path_), "earlier\n");
    EXPECT_FALSE(Exists(path_ + ".tmp"));
}

TEST_F(ResultFile, AFileNamedLikeTheTemporaryIsNotTouched) {
    {
        std::ofstream other(path_ + ".tmp");
        other << "someone else's\n";
    }
    std::FILE* f = Result_Open(path_.c_str());
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "result\n");
    std::string why;
    ASSERT_TRUE(Result_Commit(f, &why)) << why;
    EXPECT_EQ(Contents(path_), "result\n");
    EXPECT_EQ(Contents(path_ + ".tmp"), "someone else's\n");
    std::remove((path_ + ".tmp").c_str());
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
