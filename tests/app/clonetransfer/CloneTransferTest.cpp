/*
 * Runs the clone driver over the real link code against a simulated receiver, for whole transfers
 * as well as for faults and broken links. CloneTransfer owns timers, link and driver: a job is
 * started on the driver, the timers turn until its callback has stored a result, and the test
 * compares this with what the receiver holds or recorded. Jobs on one driver follow one another,
 * since a start during a running job is refused. Faults are scripted before the job starts; tests
 * that step in midway start the driver themselves instead of using Run.
 */
#include "support/LinkedReceiver.h"
#include "support/NamedCase.h"
#include "support/RealTimeTimers.h"

#include "app/clone/DefaultImages.h"
#include "app/clone/ImageNormalisation.h"
#include "app/clone/RangeLists.h"
#include "app/clone/cmcZcfFile.h"
#include "app/clonetransfer/cmcCloneDrv.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/cmcEvMan.h"
#include "support/FakeBandPlan.h"
#include "support/FakeModeAvailability.h"
#include "support/FakePrompts.h"
#include "platform/NamedMutex.h"
#include "sim/CloneResponder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace clone_testing {
namespace {

using clonetransfer::cmcCloneDrv;
using clonetransfer::dst_CDrv_Result;
using testing_support::CaseName;
using testing_support::LinkedReceiver;
using testing_support::PrintTo;
using testing_support::RealTimeTimers;
using Fault = sim::CloneResponder::Fault;
using SimModel = sim::CloneResponder::Model;

// How long a job may take on a loaded machine before the test gives up.
constexpr uint32_t PatienceMs = 60000;

struct ModelCase {
    const char* name;
    int model;
    // The simulator has its own enumeration, so the model is given a second time and has to agree
    // with the one above.
    SimModel simModel;
    sim::ReceiverIdentity identity;
};

const ModelCase Single = {"Single", image::ModelSingle, SimModel::Single, sim::ReceiverIdentity::Single()};
const ModelCase Dual = {"Dual", image::ModelDual, SimModel::Dual, sim::ReceiverIdentity::Dual()};

// The clone driver on the real link against the simulated receiver, set up
// as the job manager sets it, without the pre-open delay.
class CloneTransfer {
public:
    explicit CloneTransfer(const ModelCase& model)
        : model_(model)
        , link_(model.identity)
    {
        // Set before the first job and kept for the following ones, so Identify, Read and Write
        // can run in turn without setting up again.
        driver_.SetModelCodes(image::ModelCode1, image::ModelCode2(model.model));
        driver_.SetImageSize(image::ImageSize);
        driver_.SetLineSize(32);
        driver_.SetEndTimeout(10000);
    }

    // The driver takes a plain function with a user pointer, so the object comes back through the
    // cast. The result is copied because the tests read it after the callback has returned.
    static void Keep(void* user, dst_CDrv_Result& result) { static_cast<CloneTransfer*>(user)->result_ = result; }

    // Runs the job that start begins to its end; its result.
    template <typename StartJob>
    dst_CDrv_Result Run(StartJob start)
    {
        // Drops the result of the job before; otherwise RunUntil would end at once with that old
        // one.
        result_.reset();
        EXPECT_TRUE(start(driver_));
        EXPECT_TRUE(timers_.RunUntil([this] { return result_.has_value(); }, PatienceMs));
        EXPECT_FALSE(driver_.IsBusy());
        // When time has run out there is no result. A default one lets the test go on with its
        // failure noted instead of reading an empty optional.
        return result_.value_or(dst_CDrv_Result{});
    }

    dst_CDrv_Result Identify()
    {
        return Run([this](cmcCloneDrv& d) { return d.StartIdCheck(Keep, this); });
    }
    dst_CDrv_Result Read()
    {
        return Run([this](cmcCloneDrv& d) { return d.StartRead(cloning::FullImageRanges(model_.model), Keep, this); });
    }
    dst_CDrv_Result Write(const image::cmcEeprom& image)
    {
        // The lambda is called inside Run, so capturing the image by reference holds.
        return Run([&](cmcCloneDrv& d) { return d.StartWrite(image, cloning::WriteOrderRanges(model_.model), Keep, this); });
    }

    // An image unlike the one the receiver holds.
    image::cmcEeprom FreshImage() const
    {
        image::cmcEeprom image(image::ImageSize);
        // Byte a is the low eight bits of a * 13 + 5: 5, 18, 31 and, at address 20, 265 - 256 = 9.
        // As 13 is odd, 256 neighbouring addresses hold 256 different values, so a line stored a
        // few bytes off shows up. Bytes past the receiver's part are left as they are.
        for (int a = 0; a < image::ReceiverPartSize(model_.model); ++a)
            image.SetByte(a, static_cast<uint8_t>((a * 13 + 5) & 0xFF));
        return image;
    }

    std::vector<uint8_t> ReceiverPart(const image::cmcEeprom& image) const
    {
        // Cuts the image to the part the receiver holds, so that it can be compared with
        // CloneImage, size included.
        std::vector<uint8_t> part(static_cast<size_t>(image::ReceiverPartSize(model_.model)));
        image.ReadBytes(0, part);
        return part;
    }

    const std::optional<dst_CDrv_Result>& Result() const { return result_; }
    sim::SimulatedReceiver& Receiver() { return link_.Receiver(); }
    LinkedReceiver& Link() { return link_; }
    cmcCloneDrv& Driver() { return driver_; }
    RealTimeTimers& Timers() { return timers_; }

private:
    // Held by reference, so the case must outlive the transfer; the constants above and the test
    // parameter do.
    const ModelCase& model_;
    // The order of the members counts: timers are built before link and driver and destroyed after
    // them, so the driver goes while the other two still stand.
    RealTimeTimers timers_;
    LinkedReceiver link_;
    cmcCloneDrv driver_;
    std::optional<dst_CDrv_Result> result_;
};

class WholeTransferTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(WholeTransferTest, IdentifiesReadsAndWritesTheWholeImage)
{
    CloneTransfer transfer(GetParam());

    const dst_CDrv_Result id = transfer.Identify();
    EXPECT_EQ(id.result, clonetransfer::CloneOk);
    EXPECT_EQ(id.modelCode1, image::ModelCode1);
    EXPECT_EQ(id.modelCode2, image::ModelCode2(GetParam().model));
    EXPECT_EQ(id.information.GetSize(), 24);

    const dst_CDrv_Result read = transfer.Read();
    EXPECT_EQ(read.result, clonetransfer::CloneOk);
    EXPECT_EQ(transfer.ReceiverPart(read.image), transfer.Receiver().CloneImage(GetParam().simModel));

    const image::cmcEeprom written = transfer.FreshImage();
    const dst_CDrv_Result write = transfer.Write(written);
    EXPECT_EQ(write.result, clonetransfer::CloneOk);
    EXPECT_EQ(transfer.Receiver().CloneImage(GetParam().simModel), transfer.ReceiverPart(written));
}

INSTANTIATE_TEST_SUITE_P(Models, WholeTransferTest, ::testing::Values(Single, Dual),
                         CaseName());

// The receiver part of an image with the default image's header, its
// channels empty as the editor stores them, and everywhere else bytes of the
// receiver's own: none zero, none equal to the default image's. The event
// bus and the fakes the normalisation needs must be installed.
std::vector<uint8_t> ReceiverOwnImage(const image::cmcEeprom& defaults, const cloning::ImageFeatures& features)
{
    using namespace image::layout;
    // First address after the bank assignments, which take two bytes per channel row.
    constexpr int ChannelAreaEnd = BankAssignment + 2 * ChannelRowCount;
    image::cmcEeprom stored;
    stored.Assign(defaults);
    image::cmcEeprom fallback;
    fallback.Assign(defaults);
    cloning::NormaliseImage(stored, fallback, features);
    std::vector<uint8_t> image(static_cast<size_t>(image::ReceiverPartSize(features.model)));
    stored.ReadBytes(0, image);
    for (int a = 0; a < static_cast<int>(image.size()); ++a) {
        // Sorts the addresses into three kinds. The header comes from the default image, the
        // channel areas keep what NormaliseImage stored, so that normalising them again leaves
        // them alone, and the rest gets the pattern.
        const bool header = a < VersionStamp + VersionStampLength;
        const bool channels = (a >= ChannelRecords && a < ChannelAreaEnd) || (a >= CallSigns && a < FixedArea);
        if (header) {
            image[static_cast<size_t>(a)] = defaults.GetByte(a);
        } else if (!channels) {
            // The cast keeps the low eight bits: address 7 gives 270 and so 14. A value that is 0
            // or equals the default byte gets two bits flipped, which turns 0 into 0x81.
            uint8_t value = static_cast<uint8_t>(a * 37 + 11);
            if (value == 0 || value == defaults.GetByte(a))
                value ^= 0x81;
            image[static_cast<size_t>(a)] = value;
        }
    }
    return image;
}

// A clone read followed by a save, a reopen and a clone write gives the
// receiver back its own image: the editor takes only the band records from
// its default image and stamps the header, on a receiver with every option.
TEST(CloneRoundTripTest, ReadSaveOpenAndWriteKeepTheReceiversOwnBytes)
{
    CloneTransfer transfer(Dual);
    // These two are not named again; they just have to live until the last NormaliseImage.
    testing_support::FakeBandPlan bandPlan;
    testing_support::FakeModeAvailability modes;
    testing_support::FakePrompts prompts;
    testing_support::TempFolder folder;
    sheet::cmcEvMan bus;
    sheet::InstallEvMan(&bus);
    const cloning::ImageFeatures features = {image::ModelDual, 6, true, true, true};
    image::cmcEeprom defaults;
    cloning::LoadDefaultImage(features.model, features.region, defaults);
    const std::vector<uint8_t> own = ReceiverOwnImage(defaults, features);
    transfer.Receiver().SetCloneImage(SimModel::Dual, own);

    dst_CDrv_Result read = transfer.Read();
    ASSERT_EQ(read.result, clonetransfer::CloneOk);
    // Another name for the image in the result, so the normalisation below changes the read data
    // itself.
    image::cmcEeprom& document = read.image;
    cloning::NormaliseImage(document, defaults, features);       // after the read

    cloning::cmcZcfFile file(prompts);
    file.SetModelCode1(image::ModelCode1);
    file.SetModelCode2(image::ModelCode2(features.model));
    file.SetMapRevision(1);
    // Accepts the revision set one line above and refuses others; without a matching revision the
    // read back would not end in ZcfOk.
    file.SetMapRevisionCheck([](void*, int revision) { return revision == 1; }, nullptr);
    const auto path = folder.Path() / "receiver.zcf";
    cloning::NormaliseImage(document, defaults, features);       // before the save
    file.SetImage(document);
    ASSERT_EQ(file.Write(path, cloning::FileRanges(features.model)), cloning::ZcfOk);

    image::cmcEeprom reopened(image::ImageSize);
    // From here the file object works on another image: Read fills reopened, so what is compared
    // in the end has gone through the file and is not a leftover of document.
    file.SetImage(reopened);
    ASSERT_EQ(file.Read(path, cloning::FileRanges(features.model)), cloning::ZcfOk);
    cloning::NormaliseImage(reopened, defaults, features);       // after the open
    cloning::NormaliseImage(reopened, defaults, features);       // before the write
    // The repair works on a copy, so the opened document keeps its channels as they are and just
    // the data sent to the receiver is repaired.
    image::cmcEeprom written;
    written.Assign(reopened);
    cloning::RepairInvalidChannels(written, defaults);
    ASSERT_EQ(transfer.Write(written).result, clonetransfer::CloneOk);
    sheet::InstallEvMan(nullptr);

    // Starts from the receiver's own bytes and puts in the two permitted differences: the band
    // records of the default image and the four bytes of the version stamp.
    std::vector<uint8_t> expected = own;
    using namespace image::layout;
    for (int a = BandRecords; a < BandRecordsEnd; ++a)
        expected[static_cast<size_t>(a)] = defaults.GetByte(a);
    const uint8_t stamp[VersionStampLength] = {0x02, 0x20, 0x00, 0x00};
    std::copy(std::begin(stamp), std::end(stamp), expected.begin() + VersionStamp);
    const std::vector<uint8_t> back = transfer.Receiver().CloneImage(SimModel::Dual);
    // The loop below indexes both vectors by the size of back, so unequal sizes have to stop the
    // test here.
    ASSERT_EQ(back.size(), expected.size());
    size_t kept = 0;
    for (size_t a = 0; a < back.size(); ++a) {
        EXPECT_EQ(back[a], expected[a]) << "address " << a;
        if (back[a] == own[a])
            ++kept;
    }
    // Noted in the test report and not checked: how many bytes came back as the receiver first
    // held them.
    RecordProperty("BytesKept", static_cast<int>(kept));
    RecordProperty("BytesInImage", static_cast<int>(back.size()));
}

TEST(CloneWriteTest, SendsAlignedLinesWithTheFormatIdentifierLast)
{
    CloneTransfer transfer(Single);
    ASSERT_EQ(transfer.Write(transfer.FreshImage()).result, clonetransfer::CloneOk);

    const auto frames = transfer.Receiver().CloneFrames();
    ASSERT_GE(frames.size(), 4u);
    // Drops the five bytes in front of the text, the last of them being the command byte checked
    // next, and the closing byte.
    const auto text = [](const std::vector<uint8_t>& frame) { return std::string(frame.begin() + 5, frame.end() - 1); };
    EXPECT_EQ(frames[0][4], 0xE3);
    // Four hex digits of address, then two of length: 0010 with 10 is 16 bytes at 0x0010, which
    // end at 0x0020. From there the lines have the full 32 bytes, hex 20, and start on multiples
    // of 32. The 16 bytes at 0x0000 are held back and go out as the last line.
    EXPECT_EQ(text(frames[1]).substr(0, 6), "001010");
    EXPECT_EQ(text(frames[2]).substr(0, 6), "002020");
    const auto& lastLine = frames[frames.size() - 2];
    EXPECT_EQ(text(lastLine).substr(0, 6), "000010");
    // The first frame opens the write and the last one closes it; those between are lines.
    const int lines = static_cast<int>(frames.size()) - 2;
    char count[3];
    // The closing frame has two hex digits for the count, so it wraps: 300 lines would give 300 -
    // 256 = 44, sent as 2C.
    std::snprintf(count, sizeof count, "%02X", lines % 256);
    EXPECT_EQ(text(frames.back()), std::string("ZARNCLONE") + count);
}

// Every result a transfer can end with, from the receiver's scripted fault.
struct FaultCase {
    const char* name;
    Fault fault;
    clonetransfer::CloneJob job;
    int32_t result;
};

class CloneFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CloneFaultTest, EndsWithItsResult)
{
    CloneTransfer transfer(Single);
    // Lowered from the constructor's 10000 before the job starts, so that a case running into this
    // time-out ends sooner.
    transfer.Driver().SetEndTimeout(1000);
    transfer.Receiver().ScriptCloneFault(GetParam().fault);

    dst_CDrv_Result result;
    switch (GetParam().job) {
    case clonetransfer::CloneJobIdCheck:
        result = transfer.Identify();
        break;
    case clonetransfer::CloneJobRead:
        result = transfer.Read();
        break;
    case clonetransfer::CloneJobWrite:
        result = transfer.Write(transfer.FreshImage());
        break;
    }
    EXPECT_EQ(result.result, GetParam().result);
}

// DropLine and OmitLine both lose a line but end differently, one as a count error and the other
// as too little data, so a change to the driver's end checks must keep the two apart.
INSTANTIATE_TEST_SUITE_P(
    Faults, CloneFaultTest,
    ::testing::Values(
        FaultCase{"DroppedLine", Fault::DropLine, clonetransfer::CloneJobRead, clonetransfer::CloneCountError},
        FaultCase{"MissingLine", Fault::OmitLine, clonetransfer::CloneJobRead, clonetransfer::CloneNotEnoughData},
        FaultCase{"WrongChecksum", Fault::WrongChecksum, clonetransfer::CloneJobRead, clonetransfer::CloneIllegalData},
        FaultCase{"LowerCaseHex", Fault::LowerCaseHex, clonetransfer::CloneJobRead, clonetransfer::CloneIllegalData},
        FaultCase{"AddressPastImage", Fault::AddressPastImage, clonetransfer::CloneJobRead,
                  clonetransfer::CloneOverflow},
        FaultCase{"NoWriteAnswer", Fault::NoAck, clonetransfer::CloneJobWrite, clonetransfer::CloneNoAnswer},
        FaultCase{"WrongWriteAnswer", Fault::WrongAck, clonetransfer::CloneJobWrite, clonetransfer::CloneWriteRefused},
        FaultCase{"SilentOnIdentify", Fault::Silence, clonetransfer::CloneJobIdCheck, clonetransfer::CloneNoAnswer},
        FaultCase{"SilentOnRead", Fault::Silence, clonetransfer::CloneJobRead, clonetransfer::CloneNoAnswer}),
    CaseName());

// Identification answers the test sends in place of the silent receiver's.
struct AnswerCase {
    const char* name;
    std::vector<uint8_t> answer;
    int32_t result;
};

std::vector<uint8_t> IdentityAnswer(uint8_t code1High)
{
    // The command byte 0xE1 is followed by four code bytes and 24 bytes of information, the length
    // that a good identification reports. With 0x37 the codes read 3746 and 0001, those of the
    // single model.
    std::vector<uint8_t> frame = {0xFE, 0xFE, 0xEF, 0xEE, 0xE1, code1High, 0x46, 0x00, 0x01};
    frame.resize(frame.size() + 24, 0x20);
    frame.push_back(0xFD);
    return frame;
}

class IdentityAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(IdentityAnswerTest, IsCheckedBeforeItIsTaken)
{
    CloneTransfer transfer(Single);
    // Keeps the simulated receiver from answering by itself, so the test's answer is the one the
    // driver gets.
    transfer.Receiver().ScriptCloneFault(Fault::Silence);
    ASSERT_TRUE(transfer.Driver().StartIdCheck(CloneTransfer::Keep, &transfer));
    // Waits until the request has reached the receiver, so that the answer meets a driver that is
    // already waiting for it.
    ASSERT_TRUE(transfer.Timers().RunUntil([&] { return !transfer.Receiver().CloneFrames().empty(); }, PatienceMs));
    transfer.Receiver().SendCloneFrame(GetParam().answer);

    ASSERT_TRUE(transfer.Timers().RunUntil([&] { return transfer.Result().has_value(); }, PatienceMs));
    EXPECT_EQ(transfer.Result()->result, GetParam().result);
}

// In 0x2A the low half is A, no decimal digit, and the answer is refused. The last two answers end
// properly with 0xFD and are refused as well, so a closed frame alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Answers, IdentityAnswerTest,
    ::testing::Values(AnswerCase{"Good", IdentityAnswer(0x37), clonetransfer::CloneOk},
                      AnswerCase{"CodeNibbleAboveNine", IdentityAnswer(0x2A), clonetransfer::CloneIllegalData},
                      AnswerCase{"TooShort", {0xFE, 0xEF, 0xEE, 0xE1, 0x37, 0xFD}, clonetransfer::CloneIllegalData},
                      AnswerCase{"OtherCommand",
                                 {0xFE, 0xEF, 0xEE, 0xE6, 0x00, 0x00, 0x00, 0x00, 0xFD},
                                 clonetransfer::CloneIllegalData}),
    CaseName());

TEST(CloneLinkTest, ClosedPortEndsWithoutSendingAnything)
{
    CloneTransfer transfer(Single);
    transfer.Link().PowerOff();
    // Removes what was recorded up to now, so the empty list at the end speaks for the
    // identification alone.
    transfer.Receiver().ClearRecords();

    EXPECT_EQ(transfer.Identify().result, clonetransfer::CloneCannotOpen);
    EXPECT_TRUE(transfer.Receiver().CloneFrames().empty());
}

// A link that sends nothing: its scheduler waits for the link mutex, which
// the test holds. The driver's own calls take it again in this thread.
struct StallCase {
    const char* name;
    // True puts bytes into the send buffer before the job starts; false lets the driver get as far
    // as its own frames, which then stay unsent.
    bool bytesWaitAtStart;
};

class StalledLinkTest : public ::testing::TestWithParam<StallCase> {};

TEST_P(StalledLinkTest, EndsWithNoAnswerInsteadOfWaitingOn)
{
    CloneTransfer transfer(Single);
    // Has to be the name that the link's scheduler locks; with another one the link would go on
    // sending and nothing would stall.
    platform::NamedMutex linkMutex("Sorvek_CLumCtrl_mt");
    ASSERT_TRUE(linkMutex.Lock(PatienceMs));
    if (GetParam().bytesWaitAtStart) {
        const uint8_t bytes[] = {0x00, 0x01, 0x02};
        ASSERT_EQ(rxlogic::CallRx<rxlogic::RxSlot::RsCl_CommOpen_dummy>(0), 1);
        // With the scheduler held up these bytes stay in the buffer. The count checked next makes
        // sure that the driver really starts with bytes waiting.
        rxlogic::CallRx<rxlogic::RxSlot::RsCl_Send>(0, bytes, 3);
        ASSERT_GT(rxlogic::CallRx<rxlogic::RxSlot::RsCl_Get_TxBufferCount>(0), 0);
    }

    // A steady clock, so a change of the system time does not disturb the measurement. The limit
    // of 30 seconds lies below the 60 of PatienceMs, so a job that just hangs until the test gives
    // up fails here too.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(transfer.Identify().result, clonetransfer::CloneNoAnswer);
    // Two step time-outs, with room for a loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    linkMutex.Unlock();
}

INSTANTIATE_TEST_SUITE_P(Waits, StalledLinkTest,
                         ::testing::Values(StallCase{"BeforeOpening", true}, StallCase{"AfterTheLastFrame", false}),
                         CaseName());

TEST(CloneLinkTest, VanishedReceiverEndsWithTheLinkError)
{
    CloneTransfer transfer(Single);
    ASSERT_TRUE(transfer.Driver().StartWrite(transfer.FreshImage(), cloning::WriteOrderRanges(image::ModelSingle),
                                             CloneTransfer::Keep, &transfer));
    // Three frames are the opening one and two lines, so the receiver disappears in the middle of
    // the data.
    ASSERT_TRUE(transfer.Timers().RunUntil([&] { return transfer.Receiver().CloneFrames().size() >= 3; }, PatienceMs));
    transfer.Receiver().Vanish();

    ASSERT_TRUE(transfer.Timers().RunUntil([&] { return transfer.Result().has_value(); }, PatienceMs));
    // Differs from a receiver that is there but silent, which ends with CloneNoAnswer.
    EXPECT_EQ(transfer.Result()->result, clonetransfer::CloneCommError);
}

TEST(CloneLinkTest, StartWhileAJobRunsIsRefused)
{
    CloneTransfer transfer(Single);
    ASSERT_TRUE(transfer.Driver().StartIdCheck(CloneTransfer::Keep, &transfer));
    // Refused by the return value alone; the identification already running goes on.
    EXPECT_FALSE(
        transfer.Driver().StartRead(cloning::FullImageRanges(image::ModelSingle), CloneTransfer::Keep, &transfer));
    // Lets the first job come to its end, so that the transfer is not destroyed with a job still
    // running.
    EXPECT_TRUE(transfer.Timers().RunUntil([&] { return !transfer.Driver().IsBusy(); }, PatienceMs));
}

} // namespace
} // namespace clone_testing
