/*
 * Finds the desktop's layout by asking up to three sources in turn and taking the first answer.
 * Each probe turns its own failures into an empty result, so control simply moves on to the next
 * one. The probes fetch raw text and leave its parsing to the layoutFrom functions. Nothing is
 * cached, so each call asks again.
 */
#include "preferences/system_desktop_layout_probe.h"

#include <cstdlib>
#include <memory>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <xcb/xcb.h>

namespace ruzedor::preferences {

namespace {

struct ConnectionClose {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// The root window's _XKB_RULES_NAMES, which the X server sets from the keymap it was given.
std::optional<DesktopLayout> fromXServer() {
    if (std::getenv("DISPLAY") == nullptr) {
        return std::nullopt;
    }
    int screenNumber = 0;
    // xcb_connect returns an object even when it fails, and that object must be disconnected too,
    // so it is owned before the error check. Being declared first, it also outlives the replies
    // below.
    const std::unique_ptr<xcb_connection_t, ConnectionClose> connection(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return std::nullopt;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection.get());
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    // screenNumber comes from the display name, so ":0.1" moves one screen on from the first. If
    // the list ends early, rem is 0 and the check below gives up.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return std::nullopt;
    }
    static constexpr char atomName[] = "_XKB_RULES_NAMES";
    // The 1 asks for the atom only if it already exists, so a server where nobody defined the name
    // answers XCB_ATOM_NONE. Replies are allocated with malloc, hence std::free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection.get(),
                              xcb_intern_atom(connection.get(), 1, sizeof(atomName) - 1, atomName), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    // The 0 before the root window leaves the property in place. The length counts 32-bit units,
    // so at most 4096 bytes are read.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(
            connection.get(),
            xcb_get_property(connection.get(), 0, screens.data->root, atom->atom, XCB_ATOM_STRING, 0, 1024),
            nullptr),
        &std::free);
    if (!property) {
        return std::nullopt;
    }
    const auto* data = static_cast<const char*>(xcb_get_property_value(property.get()));
    // The length is passed explicitly because the value contains NULs. A missing property has
    // length 0, and the parser then returns nothing.
    return layoutFromXkbRulesNames(QByteArray(data, xcb_get_property_value_length(property.get())));
}

std::optional<DesktopLayout> fromLocalectl() {
    // localectl asks systemd-localed, which runs only where systemd booted the machine; elsewhere
    // (containers, CI) it fails after a quarter of a second on every start of the tool.
    if (!QFileInfo::exists(QStringLiteral("/run/systemd/system"))) {
        return std::nullopt;
    }
    QProcess process;
    process.start(QStringLiteral("localectl"), {QStringLiteral("status")});
    // This blocks the caller for up to two seconds. The wait also returns false when localectl
    // could not be started.
    if (!process.waitForFinished(2000) || process.exitCode() != 0) {
        process.kill();
        return std::nullopt;
    }
    return layoutFromLocalectlStatus(QString::fromUtf8(process.readAllStandardOutput()));
}

std::optional<DesktopLayout> fromDefaultKeyboard() {
    QFile file(QStringLiteral("/etc/default/keyboard"));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return layoutFromDefaultKeyboard(QString::fromUtf8(file.readAll()));
}

} // namespace

std::optional<DesktopLayout> SystemDesktopLayoutProbe::currentLayout() const {
    // The order is the priority, and a later probe runs only if the earlier ones found nothing, so
    // no process is started once the X server has answered.
    for (const auto probe : {fromXServer, fromLocalectl, fromDefaultKeyboard}) {
        if (auto layout = probe()) {
            return layout;
        }
    }
    return std::nullopt;
}

} // namespace ruzedor::preferences
