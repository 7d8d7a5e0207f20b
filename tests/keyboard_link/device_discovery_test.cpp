/*
 * Feeds invented HID device lists to the keyboard selection and checks, for reading and for
 * writing, which path is chosen or which error kind is thrown. Both results are folded into one
 * variant, so a table row can state either. The first table selects without naming a keyboard; the
 * later cases ask for a path or serial in a list where each device has a serial. The remaining
 * tests check the list of supported keyboards, the text of the error and the log line.
 */
#include "base/log.h"
#include "keyboard_link/device_discovery.h"
#include "model/keyboard/keyboard_error.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ruzedor::link {
namespace {

using model::KeyboardErrorType;

HidDevice device(std::uint16_t vendor, std::uint16_t product, std::uint16_t usagePage, std::uint16_t usage,
                 const char* path) {
    return HidDevice{vendor, product, {}, {}, QString::fromLatin1(path), usagePage, usage};
}

// A and B differ only in their path, so nothing but an explicit wish can decide between them.
const HidDevice keyboardA = device(0x1209, 0x5A44, 0xFF80, 0x81, "/dev/hidraw3");
const HidDevice keyboardB = device(0x1209, 0x5A44, 0xFF80, 0x81, "/dev/hidraw5");
// Has the ids of keyboardA but another usage page and usage; a selection that compared ids alone
// would take it.
const HidDevice keyboardKeysInterface = device(0x1209, 0x5A44, 0x0001, 0x06, "/dev/hidraw2");
// One off in the product id, with the right vendor and usage.
const HidDevice otherProduct = device(0x1209, 0x5A45, 0xFF80, 0x81, "/dev/hidraw4");
const HidDevice otherVendor = device(0x046D, 0x5A44, 0xFF80, 0x81, "/dev/hidraw1");

struct DiscoveryCase {
    std::string name;
    std::vector<HidDevice> devices;
    // The chosen device's path, or the error kind, for reading and for writing.
    std::variant<QString, KeyboardErrorType> read;
    std::variant<QString, KeyboardErrorType> write;
};

// Turns the thrown error into a value. Only KeyboardException is caught, so another exception type
// fails the test instead of passing for an outcome.
std::variant<QString, KeyboardErrorType> outcome(const std::vector<HidDevice>& devices, OpenPurpose purpose) {
    try {
        return selectKeyboard(devices, purpose).path;
    } catch (const model::KeyboardException& failure) {
        return failure.kind();
    }
}

class DeviceDiscovery : public ::testing::TestWithParam<DiscoveryCase> {};

TEST_P(DeviceDiscovery, ChoosesTheOneKeyboardOrSaysWhy) {
    EXPECT_EQ(outcome(GetParam().devices, OpenPurpose::read), GetParam().read);
    EXPECT_EQ(outcome(GetParam().devices, OpenPurpose::write), GetParam().write);
}

const auto notFound = KeyboardErrorType::deviceNotFound;
const auto notFoundForWrite = KeyboardErrorType::deviceNotFoundForWrite;
const auto multiple = KeyboardErrorType::multipleDevices;
const QString pathA = QStringLiteral("/dev/hidraw3");

// Each case's name becomes part of the test name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Selection, DeviceDiscovery,
    ::testing::Values(DiscoveryCase{"nothing", {}, notFound, notFoundForWrite},
                      DiscoveryCase{"onlyOtherVendorAndKeysInterface",
                                    {otherVendor, keyboardKeysInterface},
                                    notFound,
                                    notFoundForWrite},
                      DiscoveryCase{
                          "vendorDeviceOfAnotherProduct", {otherProduct}, notFound, notFoundForWrite},
                      DiscoveryCase{"oneKeyboardAmongOthers",
                                    {otherVendor, keyboardKeysInterface, keyboardA, otherProduct},
                                    pathA,
                                    pathA},
                      // Writing to whichever keyboard happens to be listed first could overwrite
                      // the wrong one: writes follow the one-keyboard rule as well.
                      DiscoveryCase{"twoKeyboards", {keyboardA, keyboardB}, multiple, multiple}),
    [](const auto& info) { return info.param.name; });

// Takes the device by value, so the shared constants above keep their own serial. They must stay
// defined before the list built from them, because objects at this level are initialised in order
// of definition.
HidDevice withSerial(HidDevice device, const char* serial) {
    device.serialNumber = QString::fromLatin1(serial);
    return device;
}

// Two keyboards, one of them also listed with its normal keyboard interface of the same serial.
const std::vector<HidDevice> twoWithSerials = {withSerial(keyboardKeysInterface, "RZ-1"),
                                               withSerial(keyboardA, "RZ-1"), withSerial(keyboardB, "RZ-2"),
                                               withSerial(otherProduct, "RZ-9")};

// The list holds two usable keyboards, so without a wanted text it would be ambiguous. "RZ-1" is
// carried by two entries, and the keys interface comes first; the right answer is still the raw
// interface at /dev/hidraw3.
TEST(DeviceDiscoveryWanted, APathOrSerialPicksThatKeyboardOnly) {
    struct Case {
        const char* wanted;
        std::variant<QString, KeyboardErrorType> read;
        std::variant<QString, KeyboardErrorType> write;
    };
    const Case cases[] = {
        {"/dev/hidraw5", QStringLiteral("/dev/hidraw5"), QStringLiteral("/dev/hidraw5")},
        {"RZ-1", pathA, pathA},
        {"RZ-2", QStringLiteral("/dev/hidraw5"), QStringLiteral("/dev/hidraw5")},
        // Matched exactly: neither a part of a serial nor another interface of the keyboard.
        {"RZ-", notFound, notFoundForWrite},
        {"/dev/hidraw2", notFound, notFoundForWrite},
        // A device of another product is no keyboard to write to, whatever it is called.
        {"RZ-9", notFound, notFoundForWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        const QString wanted = QString::fromLatin1(c.wanted);
        // Like outcome(), but passes the wanted text on to the selection.
        const auto pick = [&](OpenPurpose purpose) -> std::variant<QString, KeyboardErrorType> {
            try {
                return selectKeyboard(twoWithSerials, purpose, wanted).path;
            } catch (const model::KeyboardException& failure) {
                return failure.kind();
            }
        };
        EXPECT_EQ(pick(OpenPurpose::read), c.read);
        EXPECT_EQ(pick(OpenPurpose::write), c.write);
    }
}

TEST(DeviceDiscoveryWanted, AKeyboardNotConnectedIsNamedInTheError) {
    try {
        // No entry has this serial. The error kind alone would not tell the user which keyboard
        // was meant, so the detail must quote the text.
        selectKeyboard(twoWithSerials, OpenPurpose::read, QStringLiteral("RZ-3"));
        ADD_FAILURE() << "accepted";
    } catch (const model::KeyboardException& failure) {
        EXPECT_EQ(failure.kind(), notFound);
        EXPECT_TRUE(failure.detailText().contains(QStringLiteral("\"RZ-3\"")))
            << failure.toString().toStdString();
    }
}

// Of the four entries, the keys interface and the other product drop out; the two left keep the
// order of the input list.
TEST(DeviceDiscoveryWanted, SupportedKeyboardsAreTheRawInterfacesOfSupportedProducts) {
    std::vector<QString> paths;
    for (const HidDevice& device : supportedKeyboards(twoWithSerials)) {
        paths.push_back(device.path);
    }
    EXPECT_EQ(paths, (std::vector<QString>{pathA, QStringLiteral("/dev/hidraw5")}));
}

TEST(DeviceDiscoveryLog, WritePathNamesTheProductIdItLooksFor) {
    logging::ScopedLogCapture log;
    selectKeyboard({keyboardA}, OpenPurpose::write);
    // The log writes the product id in decimal: 0x5A44 is 23108.
    EXPECT_TRUE(log.contains(logging::Level::info, QStringLiteral("Find the HID device by pid(23108).")));
}

} // namespace
} // namespace ruzedor::link
