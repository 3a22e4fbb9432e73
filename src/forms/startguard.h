// The window program's guard over its start: Qt ends the program with abort()
// when its platform cannot open the display (a display that does not exist,
// a platform it does not know).
#pragma once

namespace vantimo {

// From its making until Started(), this guard turns Qt's abort into one
// Slovak line on standard error and exit code 1, and holds Qt's own lines
// back; Started() lets them through after all, when the display did open.
class WindowStartGuard {
public:
    WindowStartGuard();
    ~WindowStartGuard() { Started(); }
    WindowStartGuard(const WindowStartGuard&) = delete;
    WindowStartGuard& operator=(const WindowStartGuard&) = delete;
    void Started();

private:
    bool active_ = true;
};

}  // namespace vantimo
