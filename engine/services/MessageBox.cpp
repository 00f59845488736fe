#include "engine/services/MessageBox.h"

#include <mutex>

#include "engine/core/Trace.h"
#include "engine/services/HostBridge.h"
#include "engine/services/RenderThreadQueue.h"

namespace engine {
namespace {

void present(const std::string& title, const std::string& text) {
    Trace::shared().emit("messagebox", {{"title", title}, {"text", text}});
    MessageBoxPresenter show;
    {
        MessageBoxSlot& slot = messageBoxSlot();
        std::lock_guard lock(slot.mutex);
        show = slot.presenter;
    }
    if (show) show(title, text);
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& text) {
    RenderThreadQueue::shared().runOrPost([title, text] { present(title, text); });
}

void setMessageBoxPresenter(MessageBoxPresenter p) {
    MessageBoxSlot& slot = messageBoxSlot();
    std::lock_guard lock(slot.mutex);
    slot.presenter = std::move(p);
}

MessageBoxPresenter javaMessageBoxPresenter(const std::string& classPath) {
    return [classPath](const std::string& title, const std::string& text) {
        HostBridge::current().callStaticWithArguments(classPath, "showMessageBox",
                                                      "(Ljava/lang/String;Ljava/lang/String;)V", {title, text});
    };
}

}  // namespace engine
