#pragma once

#include "config/edits/edit_counts.h"
#include "model/records/keymap.h"

#include <QFlags>
#include <QObject>

namespace ruzedor::config {

class DeviceConfigEditor;
class LayersEditor;
class MacrosEditor;
class LoadedConfig;

// What is pending, in one place: whether the three editors hold edits, the edited keymap they make
// together, and where the edited configuration exists besides this window. A part is "not on the
// keyboard" when its edited value differs from what the keyboard was last seen holding (unknown
// counts as different), and "unsaved" when it differs from the last saved or opened file as well:
// quitting would lose it. Follows the loaded configuration and the three editors, which know
// nothing of each other. UI thread only.
class PendingChanges : public QObject {
    Q_OBJECT

public:
    enum class Part { layers = 1, macros = 2, deviceConfig = 4 };
    Q_DECLARE_FLAGS(Parts, Part)

    PendingChanges(const LoadedConfig& loaded, const LayersEditor& layers, const MacrosEditor& macros,
                   const DeviceConfigEditor& device, QObject* parent = nullptr);
    ~PendingChanges() override;

    // What an upload would change on the keyboard; nothing while no configuration is loaded.
    Parts notOnKeyboard() const { return notOnKeyboard_; }
    // What neither the keyboard nor the last file holds.
    Parts unsaved() const { return unsaved_; }

    // Layer or macro edits are pending.
    bool keymapIsEdited() const;
    // Any edit is pending: layers, macros or device settings.
    bool anythingIsEdited() const;
    // What discarding the keymap edits drops: the edited keys and the macro steps and times.
    EditCounts keymapEdits() const;
    // The loaded keymap with every pending layer and macro edit applied, for upload and save.
    model::Keymap editedKeymap() const;

Q_SIGNALS:
    // notOnKeyboard() or unsaved() changed.
    void changed();

private:
    void refresh();

    const LoadedConfig& loaded_;
    const LayersEditor& layers_;
    const MacrosEditor& macros_;
    const DeviceConfigEditor& device_;
    Parts notOnKeyboard_;
    Parts unsaved_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PendingChanges::Parts)

} // namespace ruzedor::config
