/*
 * Composes the receiver lines of the opening window and breaks a picture into the pixel runs of
 * its shape.
 */
#include "app/program/OpeningContent.h"

namespace program {
namespace {

// The receiver name is kept in a 64-byte field.
constexpr size_t kNameLength = 63;

} // namespace

void OpeningContent::Paint(const Receiver& receiver)
{
    const std::string name = receiver.name.substr(0, kNameLength);
    // The name is compared after cutting, as lastName_ holds the cut form; otherwise a long name
    // would look changed at each paint.
    if (!receiver.on || (shown_ && name == lastName_))
        return;
    line1_ = "Receiver:";
    line2_ = (receiver.manualPort ? std::string() : name + "   ") + "Version " + FirmwareDigits(receiver.firmware);
    lastName_ = name;
    shown_ = true;
}

void OpeningContent::ClearReceiverLines()
{
    // With the flag down, the next paint of a powered receiver builds the lines again even for the
    // same name.
    shown_ = false;
    line1_.clear();
    line2_.clear();
}

std::string OpeningContent::FirmwareDigits(int32_t version)
{
    const auto word = static_cast<uint32_t>(version);
    // The top byte becomes a single character, a digit for 0 to 9: 0x02100000 gives "2.10".
    return {static_cast<char>((word >> 24) + 48), '.', static_cast<char>(((word >> 20) & 15) | 48),
            static_cast<char>(((word >> 16) & 15) | 48)};
}

std::vector<PixelRun> ShapeRuns(int width, int height, const std::function<uint32_t(int, int)>& pixel)
{
    std::vector<PixelRun> runs;
    if (width <= 0 || height <= 0)
        return runs;
    const uint32_t key = pixel(0, height - 1);
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            while (x < width && pixel(x, y) == key)
                ++x;
            const int start = x;
            while (x < width && pixel(x, y) != key)
                ++x;
            // A row that ends in key-coloured pixels leaves start at width, which must not add an
            // empty run. In a row of five with pixels 2 and 3 differing, the one run has left 2
            // and width 2.
            if (x > start)
                runs.push_back({start, y, x - start});
        }
    }
    return runs;
}

} // namespace program
