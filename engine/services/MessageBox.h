// The message box service. Shown on the rendering thread only: asked for on
// another thread, the box is queued and appears when the render queue runs.
// Each box shown is a "messagebox" trace event; a host may also present it
// (under a Java VM the engine's activity does, through javaMessageBoxPresenter).
#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace engine {

using MessageBoxPresenter = std::function<void(const std::string& title, const std::string& text)>;

// Shows a box now on the rendering thread, or queues it for the rendering thread.
void showMessageBox(const std::string& title, const std::string& text);
// Sets what a host does to put a box on screen (none: the trace event only).
void setMessageBoxPresenter(MessageBoxPresenter presenter);
// The presenter set, under its lock: the engine owner's slot.
struct MessageBoxSlot {
    std::mutex mutex;
    MessageBoxPresenter presenter;
};
MessageBoxSlot& messageBoxSlot();

// A presenter that calls static showMessageBox(String title, String text) of `classPath` through the host bridge.
MessageBoxPresenter javaMessageBoxPresenter(const std::string& classPath);

}  // namespace engine
