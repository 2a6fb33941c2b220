#include "platform/SerialPort.h"

#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <numeric>
#include <optional>
#include <poll.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using platform::SerialPort;
using WaitResult = SerialPort::WaitResult;
using Bytes = std::vector<uint8_t>;
using SteadyClock = std::chrono::steady_clock;

constexpr uint32_t kBaud = 38400;
// How long a test waits for something that should happen at once; generous,
// for a loaded machine.
constexpr auto kPatience = std::chrono::seconds(10);

Bytes AllByteValues()
{
    Bytes bytes(256);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

using testing_support::ScopedEnvironment;

// The port under test opens the slave of a pseudo-terminal; the test plays
// the device on its master, the far end of the line.
class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(::grantpt(master_), 0);
        ASSERT_EQ(::unlockpt(master_), 0);
        ASSERT_EQ(::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK), 0);
        slavePath_ = ::ptsname(master_);
    }

    void TearDown() override { CloseFarEnd(); }

    void CloseFarEnd()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

    void SendFromFarEnd(const Bytes& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::write(master_, bytes.data() + sent, bytes.size() - sent);
            if (n > 0)
                sent += static_cast<size_t>(n);
            else
                ASSERT_TRUE(n < 0 && errno == EAGAIN) << "far end cannot write, errno " << errno;
        }
    }

    // What the far end receives, up to count bytes, within the patience.
    Bytes ReceiveAtFarEnd(size_t count)
    {
        Bytes received;
        const auto deadline = SteadyClock::now() + kPatience;
        while (received.size() < count && SteadyClock::now() < deadline) {
            pollfd entry{master_, POLLIN, 0};
            ::poll(&entry, 1, 100);
            uint8_t chunk[4096];
            const ssize_t n = ::read(master_, chunk, std::min(sizeof chunk, count - received.size()));
            if (n > 0)
                received.insert(received.end(), chunk, chunk + n);
        }
        return received;
    }

    // What the port reads, up to count bytes, within the patience.
    static Bytes ReceiveAtPort(SerialPort& port, size_t count)
    {
        Bytes received;
        const auto deadline = SteadyClock::now() + kPatience;
        while (received.size() < count && SteadyClock::now() < deadline) {
            if (port.Wait(100) != WaitResult::Data)
                continue;
            uint8_t chunk[512];
            const int n = port.Read(chunk, sizeof chunk);
            if (n > 0)
                received.insert(received.end(), chunk, chunk + n);
        }
        return received;
    }

    // Waits until the port holds count received bytes.
    static bool AwaitInQueue(SerialPort& port, int count)
    {
        const auto deadline = SteadyClock::now() + kPatience;
        while (port.InQueueCount() != count && SteadyClock::now() < deadline)
            port.Wait(10);
        return port.InQueueCount() == count;
    }

    int master_ = -1;
    std::string slavePath_;
};

TEST_F(SerialPortTest, CarriesEveryByteValueUnchangedBothWays)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(slavePath_, kBaud)) << "errno " << port.LastError();
    EXPECT_EQ(port.LastError(), 0);
    const Bytes bytes = AllByteValues(); // CR, LF, XON, XOFF, ^C and all: raw mode changes none

    SendFromFarEnd(bytes);
    EXPECT_EQ(ReceiveAtPort(port, bytes.size()), bytes);

    ASSERT_TRUE(port.Write(bytes.data(), bytes.size(), 1000));
    // Had the port echoed what it received, the echo would arrive first.
    EXPECT_EQ(ReceiveAtFarEnd(bytes.size()), bytes);
}

TEST_F(SerialPortTest, WriteLargerThanTheDriverBufferFinishesWhileTheFarEndReads)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(slavePath_, kBaud));
    Bytes bytes(256 * 1024);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);

    Bytes received;
    std::thread farEnd([&] { received = ReceiveAtFarEnd(bytes.size()); });
    const bool written = port.Write(bytes.data(), bytes.size(), 10000);
    farEnd.join();

    EXPECT_TRUE(written) << "errno " << port.LastError();
    EXPECT_EQ(received, bytes);
}

// A pseudo-terminal whose far end reads a little at a time has room again
// long before it tells a waiting writer so (it tells once its reader has
// nearly emptied it): the write takes the room as it appears, not at its
// deadline.
TEST_F(SerialPortTest, WriteWaitingForRoomTakesItWhenTheFarEndReadsALittle)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(slavePath_, kBaud));
    const Bytes filler(1024, 0x55);
    while (port.Write(filler.data(), filler.size(), 0)) {
    }
    ASSERT_EQ(port.LastError(), ETIMEDOUT);

    const Bytes line(100, 0xAA);
    std::atomic<bool> written = false;
    std::thread writer([&] { written = port.Write(line.data(), line.size(), 60000); });
    // The writer waits for room; the far end then reads a little.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    uint8_t taken[500];
    EXPECT_EQ(::read(master_, taken, sizeof taken), static_cast<ssize_t>(sizeof taken));
    const auto deadline = SteadyClock::now() + kPatience;
    while (!written && SteadyClock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(written) << "the write did not take the room the far end made within "
                         << std::chrono::duration_cast<std::chrono::seconds>(kPatience).count() << " s";
    // A write still waiting ends once the far end has read everything.
    if (!written)
        ReceiveAtFarEnd(64 * 1024);
    writer.join();
}

TEST_F(SerialPortTest, WriteFailsAtItsDeadlineWhenTheFarEndStopsReading)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(slavePath_, kBaud));
    const Bytes bytes(4 * 1024 * 1024, 0x55); // far more than the pseudo-terminal buffers

    const auto start = SteadyClock::now();
    EXPECT_FALSE(port.Write(bytes.data(), bytes.size(), 200));
    EXPECT_LT(SteadyClock::now() - start, kPatience);
    EXPECT_EQ(port.LastError(), ETIMEDOUT);
}

TEST_F(SerialPortTest, WriteOnlyLineTakesWhatTheDriverHoldsAndSetsItsFrame)
{
    SerialPort port;
    const platform::SerialLine line{.baud = 4800, .dataBits = 7, .twoStopBits = true, .rtsCtsFlow = false,
                                    .raiseDtr = false, .raiseRts = true, .writeOnly = true};
    ASSERT_TRUE(port.Open(slavePath_, line)) << "errno " << port.LastError();
    termios settings{}; // the master reads the settings of its slave
    ASSERT_EQ(::tcgetattr(master_, &settings), 0);
    // (A pseudo-terminal keeps eight data bits whatever it is asked.)
    EXPECT_NE(settings.c_cflag & CSTOPB, 0U);
    EXPECT_EQ(settings.c_cflag & CRTSCTS, 0U);
    EXPECT_EQ(::cfgetospeed(&settings), static_cast<speed_t>(B4800));

    // Nothing waits: a full driver takes part of the bytes, or none. (The
    // driver moves what it holds to the far end's side on its own time, so
    // a write soon after may still find a little room.)
    const Bytes bytes(4 * 1024 * 1024, 0x5A);
    const int taken = port.WriteAvailable(bytes.data(), bytes.size());
    EXPECT_GT(taken, 0);
    EXPECT_LT(static_cast<size_t>(taken), bytes.size());
    int more = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        more = port.WriteAvailable(bytes.data(), bytes.size());
        if (more == 0)
            break;
        EXPECT_LT(static_cast<size_t>(more), bytes.size());
    }
    EXPECT_EQ(more, 0);
    EXPECT_EQ(ReceiveAtFarEnd(16), Bytes(16, 0x5A));

    // Written only: the port reads nothing of what the far end sends.
    SendFromFarEnd({1, 2, 3});
    uint8_t byte = 0;
    EXPECT_EQ(port.Read(&byte, 1), -1);

    CloseFarEnd();
    EXPECT_EQ(port.WriteAvailable(bytes.data(), 1), -1);
    port.Close();
    EXPECT_EQ(port.WriteAvailable(bytes.data(), 1), -1);
    EXPECT_EQ(port.LastError(), EBADF);
}

TEST_F(SerialPortTest, OpensExclusively)
{
    SerialPort first;
    SerialPort second;
    ASSERT_TRUE(first.Open(slavePath_, kBaud));

    EXPECT_FALSE(second.Open(slavePath_, kBaud));
    EXPECT_FALSE(second.IsOpen());
    EXPECT_NE(second.LastError(), 0);

    first.Close();
    EXPECT_TRUE(second.Open(slavePath_, kBaud)) << "errno " << second.LastError();
}

TEST_F(SerialPortTest, OpensAtSupportedBaudRatesOnly)
{
    const struct {
        uint32_t baud;
        bool opens;
    } cases[] = {{9600, true}, {38400, true}, {115200, true}, {0, false}, {12345, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baud);
        SerialPort port;
        EXPECT_EQ(port.Open(slavePath_, c.baud), c.opens);
        EXPECT_EQ(port.IsOpen(), c.opens);
        if (!c.opens) {
            EXPECT_EQ(port.LastError(), EINVAL);
        }
    }
}

TEST_F(SerialPortTest, FailedOpenLeavesTheDeviceFree)
{
    SerialPort port;
    ASSERT_FALSE(port.Open(slavePath_, 12345));
    EXPECT_TRUE(port.Open(slavePath_, kBaud)) << "errno " << port.LastError();
}

TEST_F(SerialPortTest, OpenOfAMissingDeviceFails)
{
    SerialPort port;
    EXPECT_FALSE(port.Open("/dev/no-such-serial-device", kBaud));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.LastError(), ENOENT);
}

TEST_F(SerialPortTest, VanishedDeviceIsReportedOnceThenEveryWaitSleeps)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(slavePath_, kBaud));
    CloseFarEnd();

    const auto start = SteadyClock::now();
    EXPECT_EQ(port.Wait(60000), WaitResult::Vanished);
    EXPECT_LT(SteadyClock::now() - start, kPatience);
    EXPECT_TRUE(port.HasVanished());
    uint8_t byte = 0;
    EXPECT_EQ(port.Read(&byte, 1), -1);

    // A reader that keeps waiting must not spin: each wait takes its time.
    int waits = 0;
    const auto afterVanish = SteadyClock::now();
    while (SteadyClock::now() - afterVanish < std::chrono::milliseconds(200)) {
        EXPECT_EQ(port.Wait(20), WaitResult::Timeout);
        ++waits;
    }
    EXPECT_LE(waits, 12);
}

TEST_F(SerialPortTest, CountsReceivedBytesAndPurgeDropsThem)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(slavePath_, kBaud));
    SendFromFarEnd({'a', 'b', 'c', 'd', 'e', 'f'});
    ASSERT_TRUE(AwaitInQueue(port, 6));

    port.Purge();

    EXPECT_EQ(port.InQueueCount(), 0);
    uint8_t byte = 0;
    EXPECT_EQ(port.Read(&byte, 1), 0);
    EXPECT_EQ(port.OutQueueCount(), 0);
}

TEST_F(SerialPortTest, ClosedPortRefusesEverythingWithoutSpinning)
{
    SerialPort port;
    uint8_t byte = 0;
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Read(&byte, 1), -1);
    EXPECT_FALSE(port.Write(&byte, 1, 100));
    EXPECT_EQ(port.InQueueCount(), 0);
    EXPECT_EQ(port.OutQueueCount(), 0);
    EXPECT_FALSE(port.SetDtr(true));
    const auto start = SteadyClock::now();
    EXPECT_EQ(port.Wait(20), WaitResult::Timeout);
    EXPECT_GE(SteadyClock::now() - start, std::chrono::milliseconds(20));
}

TEST_F(SerialPortTest, PseudoTerminalHasNoModemLines)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(slavePath_, kBaud));
    EXPECT_FALSE(port.SetDtr(false));
    EXPECT_FALSE(port.SetRts(true));
    EXPECT_EQ(port.LastError(), 0);
}

TEST_F(SerialPortTest, OpensAComNumberThroughThePortMapFile)
{
    testing_support::TempFolder folder;
    const auto mapFile = folder / "portmap";
    std::ofstream(mapFile) << "# the bench\n150=" << slavePath_ << "\n";
    ScopedEnvironment environment("DYX_PORTMAP_FILE", mapFile.string());

    SerialPort port;
    ASSERT_TRUE(port.OpenCom(150, kBaud)) << "errno " << port.LastError();
    SendFromFarEnd({'o', 'k'});
    EXPECT_EQ(ReceiveAtPort(port, 2), (Bytes{'o', 'k'}));

    SerialPort unmapped;
    EXPECT_FALSE(unmapped.OpenCom(151, kBaud));
    EXPECT_EQ(unmapped.LastError(), ENOENT);
}

} // namespace
