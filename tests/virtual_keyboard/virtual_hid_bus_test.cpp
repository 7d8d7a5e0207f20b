// The virtual bus through the hidapi function table: enumeration, opening, exchanges, timing and
// cable faults.
#include "manual_clock.h"
#include "report_helpers.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/state_file.h"
#include "virtual_keyboard/virtual_hid_bus.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <hidapi.h>
#include <QTemporaryDir>
#include <string>
#include <thread>
#include <tuple>

namespace ruzedor::vk::testing {
namespace {

using std::chrono::milliseconds;

// vendor id, product id, usage page, usage
using InterfaceId = std::tuple<int, int, int, int>;

// The raw and boot interfaces of one keyboard share vendor and product id; only usage page and
// usage tell them apart.
constexpr InterfaceId rawKeyboard{0x1209, 0x5A44, 0xFF80, 0x81};
constexpr InterfaceId bootKeyboard{0x1209, 0x5A44, 0x01, 0x06};
// Differs from the keyboard in the product id alone, so code that matches on the vendor id and
// usages would pick the wrong device.
constexpr InterfaceId rawOtherProduct{0x1209, 0x5A45, 0xFF80, 0x81};
constexpr InterfaceId bootOtherProduct{0x1209, 0x5A45, 0x01, 0x06};
constexpr InterfaceId mouse{0x046D, 0xC077, 0x01, 0x02};

// Tests reach the bus through the same function table that hidapi would fill, and bus and keyboard
// share one manual clock, so delays are simulated and not waited for.
class BusFixture : public ::testing::Test {
protected:
    // Call this before anything else in a test: bus and api are empty until then.
    void start(Faults faults = {}) {
        KeyboardState state = factoryState();
        state.faults = faults;
        bus = std::make_unique<VirtualHidBus>(std::make_shared<VirtualKeyboard>(state, clock));
        api = bus->hidApi();
    }

    // Both lists run in parallel: paths[i] belongs to ids[i].
    struct Listed {
        std::vector<InterfaceId> ids;
        std::vector<std::string> paths;
    };
    // An id of 0 matches any vendor or product, as in hidapi.
    Listed enumerate(unsigned short vendorId = 0, unsigned short productId = 0) {
        Listed listed;
        hid_device_info* head = api.enumerate(vendorId, productId);
        for (const hid_device_info* info = head; info != nullptr; info = info->next) {
            listed.ids.emplace_back(info->vendor_id, info->product_id, info->usage_page, info->usage);
            listed.paths.emplace_back(info->path);
        }
        // The texts were copied into strings above, because the list and the paths it points to
        // are gone after this call.
        api.freeEnumeration(head);
        return listed;
    }

    // Finds the path of the n-th interface with these ids, counting from 0; two keyboards have
    // equal ids, so only their place in the list separates them. An empty path means there was no
    // such interface.
    std::string pathOf(const InterfaceId& wanted, int occurrence = 0) {
        const Listed listed = enumerate();
        for (std::size_t i = 0; i < listed.ids.size(); ++i) {
            // The counter goes down only on a match, because && skips it otherwise. With
            // occurrence 1, the first match sees 1 and moves on, and the second sees 0 and
            // returns.
            if (listed.ids[i] == wanted && occurrence-- == 0) {
                return listed.paths[i];
            }
        }
        return {};
    }

    hid_device* openKeyboard() {
        hid_device* device = api.openPath(pathOf(rawKeyboard).c_str());
        EXPECT_NE(device, nullptr);
        EXPECT_EQ(api.setNonblocking(device, 1), 0);
        return device;
    }

    // hidapi expects the report number in front of the data, 0 for devices without numbered
    // reports. The 64 data bytes therefore start at index 1, and a complete write returns 65.
    int send(hid_device* device, std::initializer_list<int> request) {
        std::array<unsigned char, 65> buffer{};
        const Report report = reportOf(request);
        std::copy(report.begin(), report.end(), buffer.begin() + 1);
        return api.write(device, buffer.data(), buffer.size());
    }

    // A null device asks for the error of the last failed open, since there is no handle to carry
    // it.
    std::wstring errorText(hid_device* device) { return api.error(device); }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<VirtualHidBus> bus;
    link::HidApi api;
    std::array<unsigned char, 64> buffer{};
};

struct EnumerationCase {
    std::string name;
    Faults faults;
    std::vector<InterfaceId> listed;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const EnumerationCase& value, std::ostream* out) {
    *out << value.name;
}

// Takes a pointer to a bool member, so a case can switch on one fault by name and leave the others
// at their defaults.
Faults faultsWith(bool Faults::*flag) {
    Faults faults;
    faults.*flag = true;
    return faults;
}

// The order counts as well: the other product comes before the keyboard, so a host that takes the
// first device of the vendor gets the wrong one. The second keyboard repeats the ids of the first.
const std::vector<EnumerationCase> enumerationCases{
    {"healthy", {}, {mouse, bootKeyboard, rawKeyboard}},
    {"secondKeyboard",
     faultsWith(&Faults::secondKeyboard),
     {mouse, bootKeyboard, rawKeyboard, bootKeyboard, rawKeyboard}},
    {"otherProductFirst",
     faultsWith(&Faults::otherProductDevice),
     {mouse, bootOtherProduct, rawOtherProduct, bootKeyboard, rawKeyboard}},
    {"noKeyboard", faultsWith(&Faults::noKeyboard), {mouse}},
};

class EnumerationTest : public BusFixture, public ::testing::WithParamInterface<EnumerationCase> {};

TEST_P(EnumerationTest, ListsTheInterfacesOfThePluggedDevices) {
    start(GetParam().faults);
    EXPECT_EQ(enumerate().ids, GetParam().listed);
}

// The case name ends up in the test name, so keep it unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Faults, EnumerationTest, ::testing::ValuesIn(enumerationCases),
                         [](const auto& info) { return info.param.name; });

using VirtualHidBusTest = BusFixture;

// Covers a vendor with any product, an exact pair and a vendor that is not plugged in, which gives
// an empty list.
TEST_F(VirtualHidBusTest, EnumerationFiltersByVendorAndProduct) {
    start(faultsWith(&Faults::otherProductDevice));
    EXPECT_EQ(enumerate(0x1209, 0).ids,
              (std::vector<InterfaceId>{bootOtherProduct, rawOtherProduct, bootKeyboard, rawKeyboard}));
    EXPECT_EQ(enumerate(0x1209, 0x5A44).ids, (std::vector<InterfaceId>{bootKeyboard, rawKeyboard}));
    EXPECT_EQ(enumerate(0x1234, 0).ids, std::vector<InterfaceId>{});
}

TEST_F(VirtualHidBusTest, EnumerationCarriesTheDeviceTexts) {
    start();
    // Uses the table directly because the enumerate helper drops the device texts.
    hid_device_info* head = api.enumerate(0x1209, 0x5A44);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(std::wstring(head->serial_number), L"RZ-000001");
    EXPECT_EQ(std::wstring(head->product_string), L"Ruzedor Keyboard");
    // Has to follow the comparisons, which read texts owned by the list.
    api.freeEnumeration(head);
}

TEST_F(VirtualHidBusTest, ExchangesOneReportThroughTheRawInterface) {
    start();
    hid_device* device = openKeyboard();
    // 65 counts the leading report number; the read below returns 64, because answers of
    // unnumbered reports come without that byte.
    EXPECT_EQ(send(device, {0x02, 1}), 65);
    EXPECT_EQ(api.readTimeout(device, buffer.data(), buffer.size(), 0), 64);
    EXPECT_EQ(std::vector<int>(buffer.begin(), buffer.begin() + 5), bytesOf({0x02, 1, 6, 18, 108}));
    EXPECT_EQ(api.readTimeout(device, buffer.data(), buffer.size(), 0), 0) << "one answer per request";
    EXPECT_EQ(bus->received(), (std::vector<ReceivedReport>{{0x02, reportOf({0x02, 1})}}));
    api.close(device);
    EXPECT_EQ(bus->openHandleCount(), 0);
}

// The boot interface is listed but refuses to open, so its error must differ from that of a path
// that does not exist.
TEST_F(VirtualHidBusTest, KeyboardInterfaceAndUnknownPathsDoNotOpen) {
    start();
    EXPECT_EQ(api.openPath(pathOf(bootKeyboard).c_str()), nullptr);
    EXPECT_EQ(errorText(nullptr), L"hid_open_path: Permission denied");
    EXPECT_EQ(api.openPath("virtual:nothing"), nullptr);
    EXPECT_EQ(errorText(nullptr), L"hid_open_path: No such file or directory");
    // A failed open must not count as an open handle.
    EXPECT_EQ(bus->openHandleCount(), 0);
}

TEST_F(VirtualHidBusTest, RejectsWritesThatAreNotOneUnnumberedReport) {
    start();
    hid_device* device = openKeyboard();
    // One byte more than the report number plus 64 data bytes.
    std::array<unsigned char, 66> tooLong{};
    EXPECT_EQ(api.write(device, tooLong.data(), tooLong.size()), -1);
    // The right length, but the first byte is a report number other than 0.
    std::array<unsigned char, 65> numbered{1, 0x01};
    EXPECT_EQ(api.write(device, numbered.data(), numbered.size()), -1);
    EXPECT_EQ(errorText(device), L"hid_write: Invalid argument");
    // Rejected writes must not reach the keyboard, not even in part.
    EXPECT_EQ(bus->received(), std::vector<ReceivedReport>{});
}

TEST_F(VirtualHidBusTest, ShortWriteIsPaddedWithZeros) {
    start();
    hid_device* device = openKeyboard();
    const std::array<unsigned char, 3> shortWrite{0, 0x20, 1};
    // The result counts the 3 bytes handed in, not the padded report: one report number and two
    // data bytes, which arrive as a 64-byte request with 62 zeros.
    EXPECT_EQ(api.write(device, shortWrite.data(), shortWrite.size()), 3);
    EXPECT_EQ(bus->received(), (std::vector<ReceivedReport>{{0x20, reportOf({0x20, 1})}}));
}

// The pointer is used after close on purpose: the bus must recognise it as closed and answer with
// errors.
TEST_F(VirtualHidBusTest, ClosedHandleFails) {
    start();
    hid_device* device = openKeyboard();
    api.close(device);
    EXPECT_EQ(send(device, {0x01}), -1);
    EXPECT_EQ(api.readTimeout(device, buffer.data(), buffer.size(), 0), -1);
    EXPECT_EQ(errorText(device), L"Invalid device handle");
}

// On the manual clock the request goes out at 0 ms. A zero timeout returns at once, a 10 ms
// timeout ends empty at 10 ms, and the 1000 ms read ends at 30 ms, after 20 ms of waiting.
TEST_F(VirtualHidBusTest, AnswerArrivesAfterTheResponseDelay) {
    Faults faults;
    faults.responseDelay = milliseconds(30);
    start(faults);
    hid_device* device = openKeyboard();
    const Clock::TimePoint sent = clock->now();
    send(device, {0x01});
    EXPECT_EQ(api.readTimeout(device, buffer.data(), buffer.size(), 0), 0);
    EXPECT_EQ(api.readTimeout(device, buffer.data(), buffer.size(), 10), 0);
    EXPECT_EQ(clock->now() - sent, milliseconds(10));
    EXPECT_EQ(api.readTimeout(device, buffer.data(), buffer.size(), 1000), 64);
    EXPECT_EQ(clock->now() - sent, milliseconds(30)) << "the read returns as soon as the answer is there";
    EXPECT_EQ(buffer[0], 0x01);
}

// The request is taken but gets no answer, so the read must use up its full timeout and return 0,
// which means no data; -1 would mean a broken device.
TEST_F(VirtualHidBusTest, UnansweredReadHonoursItsTimeout) {
    Faults faults;
    faults.unansweredCommand = commandSelectorFromName("getLayer");
    start(faults);
    hid_device* device = openKeyboard();
    send(device, {0x20, 0, 0, 6});
    const Clock::TimePoint before = clock->now();
    EXPECT_EQ(api.readTimeout(device, buffer.data(), buffer.size(), 250), 0);
    EXPECT_EQ(clock->now() - before, milliseconds(250));
}

// The cable counts as pulled once the second answer has been read, so the third write is the first
// call to fail.
TEST_F(VirtualHidBusTest, PulledCableFailsReadsWritesAndLeavesTheList) {
    Faults faults;
    faults.disconnectAfterAnswers = 2;
    start(faults);
    hid_device* device = openKeyboard();
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(send(device, {0x01}), 65);
        ASSERT_EQ(api.readTimeout(device, buffer.data(), buffer.size(), 0), 64);
    }
    EXPECT_EQ(send(device, {0x01}), -1);
    EXPECT_EQ(errorText(device), L"hid_write: device disconnected");
    EXPECT_EQ(api.readTimeout(device, buffer.data(), buffer.size(), 100), -1);
    EXPECT_EQ(errorText(device), L"hid_read_timeout: device disconnected");
    EXPECT_EQ(api.setNonblocking(device, 1), -1);
    // The mouse stays because the fault concerns the keyboard only.
    EXPECT_EQ(enumerate().ids, std::vector<InterfaceId>{mouse});
    // Closing must still work on a handle whose device is gone.
    api.close(device);
}

// Another process (or a person) pulls and plugs the cable by rewriting the state file's faults.
// The bus lists what the file says before any connection opens: a keyboard that left the list
// could otherwise never be opened again to catch up with the file.
TEST_F(VirtualHidBusTest, CableFaultsWrittenToTheStateFileTakeEffectAtTheNextEnumeration) {
    QTemporaryDir folder;
    const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "kb.json";
    start();
    // Attaching creates the file, which writeFaults below needs to load.
    bus->keyboard().attachStateFile(file);
    hid_device* early = openKeyboard();
    // Three answers are more than the limit of 2 set later, so counting them would remove the
    // keyboard from the very next list.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(send(early, {0x01}), 65);
        ASSERT_EQ(api.readTimeout(early, buffer.data(), buffer.size(), 0), 64);
    }
    api.close(early);
    // Loads first and replaces only the faults, so the keymap and settings in the file stay as the
    // keyboard wrote them.
    const auto writeFaults = [&file](const Faults& faults) {
        KeyboardState state = loadStateFile(file);
        state.faults = faults;
        saveStateFile(file, state);
    };
    Faults pulled;
    pulled.disconnectAfterAnswers = 2;
    writeFaults(pulled);

    EXPECT_EQ(enumerate().ids, (std::vector<InterfaceId>{mouse, bootKeyboard, rawKeyboard}))
        << "answers read before the fault was written do not count toward it";
    // Opens after the fault is in force; these two answers do count and use up the limit.
    hid_device* device = openKeyboard();
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(send(device, {0x01}), 65);
        ASSERT_EQ(api.readTimeout(device, buffer.data(), buffer.size(), 0), 64);
    }
    api.close(device);
    EXPECT_EQ(enumerate().ids, std::vector<InterfaceId>{mouse});

    // Default faults have no disconnect, which amounts to plugging the cable back in.
    writeFaults({});
    EXPECT_EQ(enumerate().ids, (std::vector<InterfaceId>{mouse, bootKeyboard, rawKeyboard}));
    hid_device* again = openKeyboard();
    EXPECT_EQ(send(again, {0x01}), 65);
    api.close(again);
}

TEST_F(VirtualHidBusTest, SecondKeyboardAnswersOnItsOwn) {
    start(faultsWith(&Faults::secondKeyboard));
    // Occurrence 1 is the second raw interface in the list.
    hid_device* second = api.openPath(pathOf(rawKeyboard, 1).c_str());
    ASSERT_NE(second, nullptr);
    send(second, {0x02, 0});
    EXPECT_EQ(api.readTimeout(second, buffer.data(), buffer.size(), 0), 64);
    EXPECT_EQ(bus->secondKeyboard()->received(), (std::vector<ReceivedReport>{{0x02, reportOf({0x02, 0})}}));
    // The first keyboard must have seen nothing, so the two do not share a request log.
    EXPECT_EQ(bus->received(), std::vector<ReceivedReport>{});
    api.close(second);
}

// The table itself has to keep the devices alive, since a host may hold it longer than the
// VirtualHidBus object.
TEST_F(VirtualHidBusTest, TableOutlivesTheBusObject) {
    start();
    const std::string path = pathOf(rawKeyboard);
    bus.reset();
    hid_device* device = api.openPath(path.c_str());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(send(device, {0x01}), 65);
    api.close(device);
}

// Checks that the keyboard and the request log can be read from one thread while another exchanges
// reports.
TEST_F(VirtualHidBusTest, WorkerThreadExchangesWhileTestsInspect) {
    start();
    hid_device* device = openKeyboard();
    std::vector<ReceivedReport> sent;
    for (int i = 0; i < 200; ++i) {
        // Layers run from 0 to 7 and offsets from 0 to 102 in steps of 6; the last chunk covers
        // 102 to 107, the end of a 108-position layer.
        sent.push_back({0x20, reportOf({0x20, i % 8, (i % 18) * 6, 6})});
    }
    std::thread worker([&] {
        // Index 0 stays 0 in each round, as the report number; the copy below starts behind it.
        std::array<unsigned char, 65> out{};
        std::array<unsigned char, 64> in{};
        for (const ReceivedReport& request : sent) {
            std::copy(request.data.begin(), request.data.end(), out.begin() + 1);
            api.write(device, out.data(), out.size());
            api.readTimeout(device, in.data(), in.size(), 100);
        }
    });
    const model::Keymap factory = factoryKeymap();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(bus->keyboard().workingKeymap(), factory) << "reads change nothing";
        // The result is dropped on purpose: the call only has to overlap with the worker's writes.
        bus->received();
    }
    // Must come before the comparison, which needs all 200 requests, and before closing the handle
    // the worker uses.
    worker.join();
    EXPECT_EQ(bus->received(), sent);
    api.close(device);
}

} // namespace
} // namespace ruzedor::vk::testing
