#pragma once

#include <functional>

namespace ruzedor::link {

// Told after every command: commands done so far and commands planned for the operation.
using ProgressCallback = std::function<void(int done, int planned)>;

// Counts one operation's commands. The plan starts from what is known before the first command
// and grows when the keyboard reveals more work (macro lengths, a busy storage); done never
// passes planned.
class OperationProgress {
public:
    explicit OperationProgress(ProgressCallback callback = {});

    void plan(int commands);
    void commandDone();

private:
    ProgressCallback callback_;
    int done_ = 0;
    int planned_ = 0;
};

} // namespace ruzedor::link
