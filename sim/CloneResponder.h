#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sim {

// The bytes that open and close a frame of the receiver's protocol.
inline constexpr uint8_t kFrameStart = 0xFE;
inline constexpr uint8_t kFrameEnd = 0xFD;

// The receiver's side of the clone protocol. It is handed every complete
// frame the host sends (0xFE ... 0xFD) and says what to send back:
// - E0 (identification) is answered with E1, the model codes of the
//   receiver's own model and 24 information bytes;
// - E2 (read) with the receiver's memory image as E4 data lines of up to 32
//   bytes, 32-byte aligned, then E5 with the maker identification and the
//   number of lines modulo 256;
// - E3 (write) starts taking E4 lines into a copy of the image of the model
//   the request names; the E5 that ends them is answered with E6 00 when every
//   line and the count were good (the copy then becomes the image), else with
//   E6 01.
// It holds one image per model, at first the memory a receiver of that
// model holds (ReceiverMemory.h). A scripted fault spoils the next transfer
// that it applies to and is then forgotten; silence lasts until another
// fault, or none, is scripted.
class CloneResponder {
public:
    using Bytes = std::vector<uint8_t>;

    enum class Model { Single, Dual };

    enum class Fault {
        None,
        DropLine,          // read: a line is left out but counted in E5
        OmitLine,          // read: a line is left out and not counted
        WrongChecksum,     // read: a line's checksum is off by one
        LowerCaseHex,      // read: a line is written in lower-case hex
        AddressPastImage,  // read: an extra line just past the image
        NoAck,             // write: E5 gets no answer
        WrongAck,          // write: E5 is answered with E6 01
        Silence,           // nothing is answered, until the fault is changed
    };

    static constexpr int32_t kModelCode1 = 0x3746;
    static constexpr int kSingleImageSize = 41504;
    static constexpr int kDualImageSize = 50496;
    static constexpr int kLineBytes = 32;
    static constexpr int kInformationBytes = 24;
    // The line the faults of a read spoil: its address holds a hex letter.
    static constexpr int kFaultyLineAddress = 0x00A0;

    // The maker identification that the E5 frames carry both ways.
    static constexpr std::array<uint8_t, 9> kMakerId = {'Z', 'A', 'R', 'N', 'C', 'L', 'O', 'N', 'E'};

    explicit CloneResponder(Model own);

    // What to send back for one frame from the host (empty: nothing).
    Bytes Answer(std::span<const uint8_t> frame);

    void ScriptFault(Fault fault) { fault_ = fault; }
    const Bytes& Image(Model model) const;
    void SetImage(Model model, Bytes image);

    static int32_t ModelCode2(Model model);
    static int ImageSize(Model model);

private:
    Bytes Identify() const;
    Bytes SendImage(Model model);
    void StartWrite(Model model);
    void TakeLine(std::span<const uint8_t> text);
    Bytes EndWrite(std::span<const uint8_t> payload);
    bool TakeFault(Fault fault);

    const Model own_;
    std::array<Bytes, 2> images_;
    Fault fault_ = Fault::None;

    // The write in progress.
    bool writing_ = false;
    Model writeModel_ = Model::Single;
    Bytes writeCopy_;
    int linesTaken_ = 0;
    bool writeGood_ = false;
};

} // namespace sim
