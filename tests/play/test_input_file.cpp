// The files the tools read whole: plain files and pipes up to a limit held while reading,
// nothing that is neither.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "play/input_file.h"

namespace {

namespace fs = std::filesystem;
using zorblax::InputFile;
using zorblax::read_input_file;

// Small enough that texts on both sides of the limit are easy to make: 10 bytes pass, 11 do not.
constexpr std::size_t kLimit = 10;  // bytes

class InputFileTest : public ::testing::Test {
protected:
    // Named after the running test, so that tests run at the same time do not share a folder.
    fs::path dir = fs::temp_directory_path() / (std::string("zorblax_input_file_") +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // Clears what a run that broke off may have left under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the path is returned.
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
};

TEST_F(InputFileTest, APlainFileIsReadUpToTheLimitAndNoFurther) {
    struct Case {
        std::string name, text;
        InputFile::Status status;
    };
    const Case cases[] = {
        {"empty.txt", "", InputFile::Status::Ok},
        {"at_limit.txt", std::string(kLimit, 'a'), InputFile::Status::Ok},
        {"past_limit.txt", std::string(kLimit + 1, 'a'), InputFile::Status::TooLong},
    };
    for (const Case& c : cases) {
        const InputFile file = read_input_file(write(c.name, c.text), kLimit);
        EXPECT_EQ(file.status, c.status) << c.name;
        // A text that is too long must come back empty, not cut to its first 10 bytes.
        EXPECT_EQ(file.text, c.status == InputFile::Status::Ok ? c.text : "") << c.name;
    }
    // Reads the 11-byte file the loop left behind; the message must name the limit, not the file's
    // length.
    EXPECT_EQ(zorblax::input_file_problem(read_input_file((dir / "past_limit.txt").string(), kLimit), kLimit),
              "it is longer than 10 bytes");
}

TEST_F(InputFileTest, AFolderADeviceOrNothingIsNotOpened) {
    // In turn: a folder, a path with nothing there, a character device and an empty name.
    for (const std::string& name :
         {dir.string(), (dir / "absent.txt").string(), std::string("/dev/null"), std::string()}) {
        const InputFile file = read_input_file(name, kLimit);
        EXPECT_EQ(file.status, InputFile::Status::NotPlain) << name;
        EXPECT_EQ(zorblax::input_file_problem(file, kLimit), "it is missing or not a plain file") << name;
    }
}

// A FIFO tells nothing of its length beforehand: the limit holds while it is read.
TEST_F(InputFileTest, AFifoIsReadLikeAPlainFileUpToTheSameLimit) {
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The first text has 5 bytes and fits the limit of 10; the second has 100 and does not.
    for (const std::string& text : {std::string("30 R\n"), std::string(kLimit + 90, 'a')}) {
        // fits in the pipe's buffer, so the writer ends even when the reader stops early
        std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << text; });
        // Opening a FIFO waits until the other end is opened too, so the writer needs its own
        // thread; on one thread the two would wait for each other.
        const InputFile file = read_input_file(fifo.string(), kLimit);
        // Joined before the checks and before `text`, which the thread uses by reference, goes out
        // of scope. Destroying a thread that is still joinable would end the program.
        writer.join();
        if (text.size() <= kLimit) {
            EXPECT_EQ(file.status, InputFile::Status::Ok);
            EXPECT_EQ(file.text, text);
        } else {
            EXPECT_EQ(file.status, InputFile::Status::TooLong);
        }
    }
}

}  // namespace
