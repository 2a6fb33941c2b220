/*
 * Answers the host's clone frames one at a time: Answer takes off the framing, picks the image the
 * request names and passes the payload to the handler of its command. A read is finished in one
 * call, whose result holds the data lines and the closing frame together. A write spans many calls
 * and lives in the write members, so order matters: StartWrite makes a working copy, TakeLine
 * patches and counts, EndWrite checks and commits. Both directions use the same line text, and a
 * scripted fault is used up where it first applies.
 */
#include "sim/CloneResponder.h"

#include "sim/ReceiverMemory.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <optional>

namespace sim {
namespace {

constexpr uint8_t kReceiverAddress = 0xEE;
constexpr uint8_t kHostAddress = 0xEF;

constexpr uint8_t kIdentify = 0xE0;
constexpr uint8_t kIdentity = 0xE1;
constexpr uint8_t kRead = 0xE2;
constexpr uint8_t kWrite = 0xE3;
constexpr uint8_t kDataLine = 0xE4;
constexpr uint8_t kEnd = 0xE5;
constexpr uint8_t kWriteAnswer = 0xE6;

CloneResponder::Bytes Frame(uint8_t command, std::span<const uint8_t> payload)
{
    // Sized once and filled in place: no insert that grows the header.
    const uint8_t header[] = {kFrameStart, kFrameStart, kHostAddress, kReceiverAddress, command};
    CloneResponder::Bytes frame(std::size(header) + payload.size() + 1);
    const auto body = std::copy(std::begin(header), std::end(header), frame.begin());
    std::copy(payload.begin(), payload.end(), body);
    frame.back() = kFrameEnd;
    return frame;
}

void AppendHex(std::string& text, unsigned value, int digits)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "%0*X", digits, value);
    text += hex;
}

// The checksum makes all bytes of the line add up to 0 modulo 256. Address 00A0, count 20 and 32
// zero bytes add up to C0, so it is 40, or 41 with a checksumError of 1.
std::string LineText(const CloneResponder::Bytes& image, int address, int count, int checksumError)
{
    std::string text;
    AppendHex(text, static_cast<unsigned>(address), 4);
    AppendHex(text, static_cast<unsigned>(count), 2);
    unsigned sum = static_cast<unsigned>((address >> 8) + (address & 0xFF) + count);
    for (int i = 0; i < count; ++i) {
        // The extra line past the image has no data behind it, so its bytes are written as zeros.
        const uint8_t byte = address + i < static_cast<int>(image.size()) ? image[static_cast<size_t>(address + i)] : 0;
        AppendHex(text, byte, 2);
        sum += byte;
    }
    AppendHex(text, (0x100 - (sum & 0xFF) + static_cast<unsigned>(checksumError)) & 0xFF, 2);
    return text;
}

CloneResponder::Bytes LineFrame(const std::string& text)
{
    return Frame(kDataLine, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Lower case is refused because isxdigit accepts it, while c - 'A' + 10 is right only for
// capitals.
std::optional<int> HexValue(std::span<const uint8_t> text)
{
    int value = 0;
    for (const uint8_t c : text) {
        if (!std::isxdigit(c) || std::islower(c))
            return std::nullopt;
        value = value * 16 + (std::isdigit(c) ? c - '0' : c - 'A' + 10);
    }
    return value;
}

// The bytes of a host data line's text: address high and low, count, data,
// checksum; nothing when the text is not upper-case hex in pairs.
std::optional<CloneResponder::Bytes> LineBytes(std::span<const uint8_t> text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    CloneResponder::Bytes bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto value = HexValue(text.subspan(i, 2));
        if (!value)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(*value));
    }
    return bytes;
}

} // namespace

// The images stand in the order of the Model values, because images_ is indexed by the enum cast
// to size_t.
CloneResponder::CloneResponder(Model own)
    : own_(own)
    , images_{ReceiverMemory(Model::Single), ReceiverMemory(Model::Dual)}
{
}

int32_t CloneResponder::ModelCode2(Model model)
{
    return model == Model::Single ? 0x0001 : 0x0101;
}

int CloneResponder::ImageSize(Model model)
{
    return model == Model::Single ? kSingleImageSize : kDualImageSize;
}

const CloneResponder::Bytes& CloneResponder::Image(Model model) const
{
    return images_[static_cast<size_t>(model)];
}

// Pads with zeros or cuts to the model's size, since a read sends the whole stored image and a
// write checks its addresses against that size.
void CloneResponder::SetImage(Model model, Bytes image)
{
    image.resize(static_cast<size_t>(ImageSize(model)));
    images_[static_cast<size_t>(model)] = std::move(image);
}

CloneResponder::Bytes CloneResponder::Answer(std::span<const uint8_t> frame)
{
    // Any number of start bytes is skipped, so at is where the receiver's address must stand.
    const auto body = std::find_if(frame.begin(), frame.end(), [](uint8_t b) { return b != kFrameStart; });
    const auto at = static_cast<size_t>(body - frame.begin());
    // Four bytes must remain: two addresses, the command and the end byte. This also keeps the
    // payload length below from wrapping under zero.
    if (frame.size() < at + 4 || frame[at] != kReceiverAddress || frame[at + 1] != kHostAddress)
        return {};
    // Silence is tested directly, as TakeFault would forget it after one frame. Frames ignored
    // here leave a write in progress untouched.
    if (fault_ == Fault::Silence)
        return {};
    const uint8_t command = frame[at + 2];
    const auto payload = frame.subspan(at + 3, frame.size() - at - 4);
    // The request's model code 2 names the image; another code means the
    // receiver's own model.
    const bool dualRequested = payload.size() >= 4 && payload[2] == 0x01 && payload[3] == 0x01;
    const bool singleRequested = payload.size() >= 4 && payload[2] == 0x00 && payload[3] == 0x01;
    const Model requested = dualRequested ? Model::Dual : singleRequested ? Model::Single : own_;
    switch (command) {
    case kIdentify:
        return Identify();
    case kRead:
        return SendImage(requested);
    case kWrite:
        StartWrite(requested);
        return {};
    case kDataLine:
        TakeLine(payload);
        return {};
    case kEnd:
        return EndWrite(payload);
    default:
        return {};
    }
}

CloneResponder::Bytes CloneResponder::Identify() const
{
    const int32_t code2 = ModelCode2(own_);
    Bytes payload = {static_cast<uint8_t>(kModelCode1 >> 8), static_cast<uint8_t>(kModelCode1 & 0xFF),
                     static_cast<uint8_t>(code2 >> 8), static_cast<uint8_t>(code2 & 0xFF)};
    std::string comment = own_ == Model::Single ? "ZN-RKest" : "ZN-RVora";
    comment.resize(16, ' ');
    payload.insert(payload.end(), comment.begin(), comment.end());
    payload.resize(4 + kInformationBytes, 0x00);
    return Frame(kIdentity, payload);
}

// The closing count wraps: the single-receiver image gives 41504 / 32 = 1297 lines, and 1297 % 256
// = 17 is sent as 11.
CloneResponder::Bytes CloneResponder::SendImage(Model model)
{
    const Bytes& image = Image(model);
    const int size = static_cast<int>(image.size());
    Bytes answer;
    int lines = 0;
    for (int address = 0; address < size; address += kLineBytes) {
        const int count = std::min(kLineBytes, size - address);
        // Testing faulty before TakeFault keeps an earlier line from using up the fault.
        const bool faulty = address == kFaultyLineAddress;
        if (faulty && TakeFault(Fault::DropLine)) {
            ++lines;
            continue;
        }
        if (faulty && TakeFault(Fault::OmitLine))
            continue;
        std::string text = LineText(image, address, count, faulty && TakeFault(Fault::WrongChecksum) ? 1 : 0);
        if (faulty && TakeFault(Fault::LowerCaseHex))
            std::transform(text.begin(), text.end(), text.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        const Bytes line = LineFrame(text);
        answer.insert(answer.end(), line.begin(), line.end());
        ++lines;
    }
    if (TakeFault(Fault::AddressPastImage)) {
        const Bytes line = LineFrame(LineText(image, size, kLineBytes, 0));
        answer.insert(answer.end(), line.begin(), line.end());
        ++lines;
    }
    Bytes end(kMakerId.begin(), kMakerId.end());
    std::string count;
    AppendHex(count, static_cast<unsigned>(lines % 256), 2);
    end.insert(end.end(), count.begin(), count.end());
    const Bytes endFrame = Frame(kEnd, end);
    answer.insert(answer.end(), endFrame.begin(), endFrame.end());
    return answer;
}

// Lines go into a copy, so bytes the host does not send keep their values and a failed write
// leaves the image as it was. A second request during a write drops the earlier copy and starts
// over.
void CloneResponder::StartWrite(Model model)
{
    writing_ = true;
    writeModel_ = model;
    writeCopy_ = Image(model);
    linesTaken_ = 0;
    writeGood_ = true;
}

void CloneResponder::TakeLine(std::span<const uint8_t> text)
{
    if (!writing_)
        return;
    // Counted before it is checked, so linesTaken_ is the number of lines that arrived, good or
    // bad.
    ++linesTaken_;
    const auto bytes = LineBytes(text);
    unsigned sum = 0;
    if (bytes) {
        for (const uint8_t b : *bytes)
            sum += b;
    }
    const size_t count = bytes && bytes->size() >= 4 ? (*bytes)[2] : 0;
    const size_t address = bytes && bytes->size() >= 4 ? size_t{(*bytes)[0]} << 8 | (*bytes)[1] : 0;
    // A line of fewer than four bytes got count 0 above and fails the size test, which then
    // expects exactly 4. The sum includes the checksum byte, so a good line gives 0. One bad line
    // spoils the write until the next StartWrite.
    if (!bytes || bytes->size() != count + 4 || (sum & 0xFF) != 0 || address + count > writeCopy_.size()) {
        writeGood_ = false;
        return;
    }
    std::copy_n(bytes->begin() + 3, count, writeCopy_.begin() + static_cast<std::ptrdiff_t>(address));
}

CloneResponder::Bytes CloneResponder::EndWrite(std::span<const uint8_t> payload)
{
    if (!writing_)
        return {};
    writing_ = false;
    const bool makerGood = payload.size() == kMakerId.size() + 2 &&
                           std::equal(kMakerId.begin(), kMakerId.end(), payload.begin());
    const auto count = makerGood ? HexValue(payload.subspan(kMakerId.size())) : std::nullopt;
    const bool good = writeGood_ && count && *count == linesTaken_ % 256;
    // Returning before the commit means that even a good write leaves the image unchanged.
    if (TakeFault(Fault::NoAck))
        return {};
    // WrongAck is used up only by a good write; a bad one is refused anyway and leaves the fault
    // scripted.
    if (good && !TakeFault(Fault::WrongAck)) {
        images_[static_cast<size_t>(writeModel_)] = writeCopy_;
        return Frame(kWriteAnswer, Bytes{0x00});
    }
    return Frame(kWriteAnswer, Bytes{0x01});
}

bool CloneResponder::TakeFault(Fault fault)
{
    if (fault_ != fault)
        return false;
    fault_ = Fault::None;
    return true;
}

} // namespace sim
