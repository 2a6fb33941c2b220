/*
 * Drives sim::CloneResponder with the frames a host sends and takes apart the frames it answers,
 * with no serial line in between. A read is one request, answered by the image as lines of hex
 * text and a closing frame with their count. A write is E3, then E4 lines, then E5, whose answer
 * E6 says whether the write was taken. The responder keeps its images, an open write and a
 * scripted fault between calls, so the order of calls within a test matters.
 */
#include "sim/CloneResponder.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using sim::CloneResponder;
using testing_support::CaseName;
using testing_support::PrintTo;
using Bytes = CloneResponder::Bytes;
using Fault = CloneResponder::Fault;
using Model = CloneResponder::Model;

// Two FEs open the frame and FD closes it. The address bytes EE EF come back swapped, as EF EE, in
// an answer.
Bytes HostFrame(uint8_t command, const std::string& payload)
{
    Bytes frame = {0xFE, 0xFE, 0xEE, 0xEF, command};
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(0xFD);
    return frame;
}

// The model code follows the command, its second half with the high byte first. The model named
// need not be the responder's own: a Dual answers these requests for Single too.
Bytes Request(uint8_t command, Model model)
{
    const int32_t code2 = CloneResponder::ModelCode2(model);
    Bytes frame = {0xFE, 0xFE, 0xEE, 0xEF, command, 0x37, 0x46, static_cast<uint8_t>(code2 >> 8),
                   static_cast<uint8_t>(code2 & 0xFF), 0xFD};
    return frame;
}

// The mask keeps each value to two digits, which with the terminator just fill the three
// characters of pair.
std::string Hex(const std::vector<int>& bytes)
{
    std::string text;
    char pair[3];
    for (const int b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b & 0xFF);
        text += pair;
    }
    return text;
}

// A data line as the host writes it: address, count, data, checksum.
std::string Line(int address, const std::vector<int>& data, int checksumError = 0)
{
    // Line(0x0020, {1, 2, 3}) gathers 00 20 03 01 02 03, whose sum is 0x29; the checksum is then
    // 0xD7 and the text "002003010203D7".
    std::vector<int> bytes = {address >> 8, address & 0xFF, static_cast<int>(data.size())};
    bytes.insert(bytes.end(), data.begin(), data.end());
    int sum = 0;
    for (const int b : bytes)
        sum += b;
    // With the checksum added, the bytes sum to 0 modulo 256. The outer mask turns 0x100 into 00
    // when the sum is already a multiple of 256; a checksumError of 1 spoils the line.
    bytes.push_back((0x100 - (sum & 0xFF) + checksumError) & 0xFF);
    return Hex(bytes);
}

// The frames of an answer, each without its leading FEs and its FD.
std::vector<Bytes> Frames(const Bytes& answer)
{
    // Splitting at FE and FD works as long as neither value occurs inside a frame. Bytes after the
    // last FD are dropped.
    std::vector<Bytes> frames;
    Bytes current;
    for (const uint8_t b : answer) {
        if (b == 0xFE) {
            current.clear();
        } else if (b == 0xFD) {
            frames.push_back(current);
            current.clear();
        } else {
            current.push_back(b);
        }
    }
    return frames;
}

// Skips the two addresses and the command, so the frame must hold at least three bytes.
std::string Text(const Bytes& frame)
{
    return std::string(frame.begin() + 3, frame.end());
}

TEST(CloneResponderTest, IdentifiesAsItsOwnModel)
{
    // Both are asked with the Single code, so the Dual shows that it answers with its own code and
    // does not echo the request.
    for (const Model model : {Model::Single, Model::Dual}) {
        CloneResponder responder(model);
        const auto frames = Frames(responder.Answer(Request(0xE0, Model::Single)));
        ASSERT_EQ(frames.size(), 1u);
        const Bytes& e1 = frames[0];
        // Addresses and command, the model code, and 24 more bytes of which just the number is
        // checked.
        ASSERT_EQ(e1.size(), 3u + 4u + 24u);
        EXPECT_EQ((Bytes{e1[0], e1[1], e1[2]}), (Bytes{0xEF, 0xEE, 0xE1}));
        EXPECT_EQ(e1[3] << 8 | e1[4], CloneResponder::kModelCode1);
        EXPECT_EQ(e1[5] << 8 | e1[6], CloneResponder::ModelCode2(model));
    }
}

TEST(CloneResponderTest, ReadSendsTheWholeImageInAlignedLinesAndCountsThem)
{
    CloneResponder responder(Model::Dual);
    const auto frames = Frames(responder.Answer(Request(0xE2, Model::Single)));
    // Rounded up, since a last line shorter than 32 bytes still counts as a line. The closing
    // frame comes on top of these.
    const int lines = CloneResponder::kSingleImageSize / 32 + (CloneResponder::kSingleImageSize % 32 != 0);
    ASSERT_EQ(frames.size(), static_cast<size_t>(lines) + 1);

    Bytes image;
    for (int i = 0; i < lines; ++i) {
        const std::string text = Text(frames[static_cast<size_t>(i)]);
        ASSERT_EQ(text.substr(0, 4), Hex({(i * 32) >> 8, (i * 32) & 0xFF}));
        // Data starts after four address digits and two count digits, and the condition stops
        // before the checksum. A full line has 72 characters: the last data pair is at 68, the
        // checksum at 70.
        for (size_t at = 6; at + 2 < text.size(); at += 2)
            image.push_back(static_cast<uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)));
    }
    EXPECT_EQ(image, responder.Image(Model::Single));
    char count[3];
    // The count has two digits, so it wraps at 256 lines.
    std::snprintf(count, sizeof count, "%02X", lines % 256);
    EXPECT_EQ(Text(frames.back()), std::string("ZARNCLONE") + count);
}

// The memory it starts with is laid out as a receiver holds it: the format
// header of its model first, channel 0 in use with its name and bank place,
// the last channel empty.
TEST(CloneResponderTest, HoldsTheMemoryOfAReceiverOfEachModel)
{
    struct Case {
        Model model;
        uint8_t flag;
    };
    // The flag is byte 17 of the format header and tells a Dual image from a Single one.
    for (const Case c : {Case{Model::Single, 0}, Case{Model::Dual, 1}}) {
        const Bytes image = CloneResponder(c.model).Image(c.model);
        ASSERT_EQ(static_cast<int>(image.size()), CloneResponder::ImageSize(c.model));
        EXPECT_EQ(std::string(image.begin(), image.begin() + 16), "ZarnCloneFormat3");
        EXPECT_EQ((Bytes{image[16], image[17]}), (Bytes{1, c.flag}));
        EXPECT_EQ(std::string(image.begin() + 32, image.begin() + 48), std::string(16, ' '));
        // Channels take 32 bytes each from here on, so channel 999 starts at 2528 + 32 * 999.
        const size_t channel0 = 2528;
        // The frequency is stored low byte first, unlike the addresses in the frames: 145000000 is
        // 40 86 A4 08.
        EXPECT_EQ(image[channel0] | image[channel0 + 1] << 8 | image[channel0 + 2] << 16 | image[channel0 + 3] << 24,
                  145000000);
        EXPECT_EQ(std::string(image.begin() + channel0 + 26, image.begin() + channel0 + 32), "CALL  ");
        // One bit per channel, lowest bit first, set when the channel is empty. Channel 999 is bit
        // 7 of the byte 124 further on.
        EXPECT_EQ(image[37728] & 1, 0);                          // channel 0 in use
        EXPECT_EQ((Bytes{image[38142], image[38143]}), (Bytes{0, 0}));  // bank A, channel 0
        EXPECT_EQ(image[37728 + 999 / 8] >> (999 % 8) & 1, 1);   // channel 999 empty
        EXPECT_EQ(image[2528 + 32 * 999], 0xFF);
    }
}

TEST(CloneResponderTest, WriteTakesGoodLinesAndAnswersE6)
{
    CloneResponder responder(Model::Single);
    // E3 opens the write and gets no answer; the verdict comes after E5.
    EXPECT_TRUE(responder.Answer(Request(0xE3, Model::Single)).empty());
    responder.Answer(HostFrame(0xE4, Line(0x0020, {1, 2, 3})));
    responder.Answer(HostFrame(0xE4, Line(0x0040, {4})));
    // The closing text ends with the number of E4 lines in hex, here two. The lines need not
    // adjoin: 0x23 to 0x3F are left out.
    const auto answer = Frames(responder.Answer(HostFrame(0xE5, "ZARNCLONE02")));

    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0], (Bytes{0xEF, 0xEE, 0xE6, 0x00}));
    const Bytes& image = responder.Image(Model::Single);
    EXPECT_EQ((Bytes{image[0x20], image[0x21], image[0x22], image[0x40]}), (Bytes{1, 2, 3, 4}));
}

// A write the receiver refuses leaves its image as it was.
struct RefusedWrite {
    const char* name;
    std::string line;
    // The payload of E5: the maker's text and the line count.
    std::string end;
};

class RefusedWriteTest : public ::testing::TestWithParam<RefusedWrite> {};

TEST_P(RefusedWriteTest, AnswersE6WithAnErrorAndKeepsTheImage)
{
    CloneResponder responder(Model::Single);
    // A copy, not a reference as in the test before, because the comparison needs the bytes from
    // before the write.
    const Bytes before = responder.Image(Model::Single);
    responder.Answer(Request(0xE3, Model::Single));
    responder.Answer(HostFrame(0xE4, GetParam().line));
    const auto answer = Frames(responder.Answer(HostFrame(0xE5, GetParam().end)));

    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0], (Bytes{0xEF, 0xEE, 0xE6, 0x01}));
    EXPECT_EQ(responder.Image(Model::Single), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedWriteTest,
                         ::testing::Values(RefusedWrite{"WrongChecksum", Line(0x20, {9}, 1), "ZARNCLONE01"},
                                           RefusedWrite{"WrongCount", Line(0x20, {9}), "ZARNCLONE02"},
                                           RefusedWrite{"WrongMaker", Line(0x20, {9}), "ZARNKLONE01"},
                                           RefusedWrite{"PastTheImage", Line(0xA220, {9}), "ZARNCLONE01"}),
                         CaseName());

// The scripted faults of a read spoil the line at kFaultyLineAddress once.
struct ReadFault {
    const char* name;
    Fault fault;
    // DropLine loses a line that is still counted, so the count gives it away. OmitLine lowers the
    // count too, which leaves just the gap in the addresses.
    int lineDelta;       // lines sent, beside a good read
    int countDelta;      // the count in E5, beside a good read
    // Address and count digits of the spoiled line, or empty where no single line is compared.
    std::string faultyLineStart;
};

class ReadFaultTest : public ::testing::TestWithParam<ReadFault> {};

// The fault is scripted once and the read done twice, so the second read shows that it was used up
// and serves as the measure for the first.
TEST_P(ReadFaultTest, SpoilsOneReadOnly)
{
    CloneResponder responder(Model::Single);
    responder.ScriptFault(GetParam().fault);
    const auto spoiled = Frames(responder.Answer(Request(0xE2, Model::Single)));
    const auto good = Frames(responder.Answer(Request(0xE2, Model::Single)));

    EXPECT_EQ(static_cast<int>(spoiled.size()), static_cast<int>(good.size()) + GetParam().lineDelta);
    // Nine characters are the text "ZARNCLONE"; the count follows.
    const int goodCount = std::stoi(Text(good.back()).substr(9), nullptr, 16);
    const int spoiledCount = std::stoi(Text(spoiled.back()).substr(9), nullptr, 16);
    // Both sides are taken modulo 256, as the count wraps: a delta of -1 compares as 255.
    EXPECT_EQ((spoiledCount - goodCount + 256) % 256, (GetParam().countDelta + 256) % 256);
    if (!GetParam().faultyLineStart.empty()) {
        const size_t at = CloneResponder::kFaultyLineAddress / 32;
        EXPECT_EQ(Text(spoiled[at]).substr(0, 6), GetParam().faultyLineStart);
        // Needed for the wrong checksum, whose line starts just like a good one.
        EXPECT_NE(Text(spoiled[at]), Text(good[at]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFaultTest,
    ::testing::Values(ReadFault{"DropLine", Fault::DropLine, -1, 0, ""},
                      ReadFault{"OmitLine", Fault::OmitLine, -1, -1, ""},
                      ReadFault{"WrongChecksum", Fault::WrongChecksum, 0, 0, "00A020"},
                      ReadFault{"LowerCaseHex", Fault::LowerCaseHex, 0, 0, "00a020"},
                      ReadFault{"AddressPastImage", Fault::AddressPastImage, 1, 1, ""}),
    CaseName());

TEST(CloneResponderTest, WriteAnswerFaultsAndSilence)
{
    CloneResponder responder(Model::Single);
    // Does a whole write from E3 on, so that each call starts afresh whatever the last answer was.
    const auto write = [&responder] {
        responder.Answer(Request(0xE3, Model::Single));
        responder.Answer(HostFrame(0xE4, Line(0x20, {9})));
        return Frames(responder.Answer(HostFrame(0xE5, "ZARNCLONE01")));
    };
    responder.ScriptFault(Fault::NoAck);
    EXPECT_TRUE(write().empty());
    responder.ScriptFault(Fault::WrongAck);
    // Using at(0) makes a missing answer throw and fail the test, where an index would read past
    // the end.
    EXPECT_EQ(write().at(0), (Bytes{0xEF, 0xEE, 0xE6, 0x01}));
    responder.ScriptFault(Fault::Silence);
    // Silence is not used up by one request as the read faults are: it holds until another fault,
    // or None, is scripted.
    EXPECT_TRUE(responder.Answer(Request(0xE0, Model::Single)).empty());
    EXPECT_TRUE(responder.Answer(Request(0xE2, Model::Single)).empty());
    responder.ScriptFault(Fault::None);
    EXPECT_EQ(write().at(0), (Bytes{0xEF, 0xEE, 0xE6, 0x00}));
}

} // namespace
