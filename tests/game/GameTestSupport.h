// Helpers for the game's unit tests: an in-process host installed as the
// host bridge for the test's lifetime, a scratch folder used as the resource
// root and writable folder (with the store opened there), and the global
// state set back to its load-time values.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Globals.h"
#include "engine/core/Paths.h"
#include "engine/services/HostBridge.h"
#include "engine/services/InProcessHost.h"
#include "engine/services/UserDefault.h"
#include "support/GameGlobals.h"

namespace game_test {

class InstalledHost {
public:
    InstalledHost() { engine::HostBridge::install(&host); }
    ~InstalledHost() { engine::HostBridge::install(nullptr); }
    InstalledHost(const InstalledHost&) = delete;
    InstalledHost& operator=(const InstalledHost&) = delete;
    engine::InProcessHost host;
};

class ScratchFolders {
public:
    ScratchFolders() : oldRoot_(engine::Paths::resourceRoot()), oldWritable_(engine::Paths::writableFolder()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-game-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        std::filesystem::create_directories(dir_ + "/res");
        std::filesystem::create_directories(dir_ + "/data");
        engine::Paths::setResourceRoot(dir_ + "/res");
        engine::Paths::setWritableFolder(dir_ + "/data");
        engine::UserDefault::shared().open(engine::UserDefault::defaultPath());
    }
    ~ScratchFolders() {
        engine::Paths::setResourceRoot(oldRoot_);
        engine::Paths::setWritableFolder(oldWritable_);
        engine::UserDefault::shared().open(engine::UserDefault::defaultPath());
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchFolders(const ScratchFolders&) = delete;
    ScratchFolders& operator=(const ScratchFolders&) = delete;

    void writeResource(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ + "/res/" + name, std::ios::binary | std::ios::trunc) << text;
    }
    std::string storeFile() const { return engine::UserDefault::defaultPath(); }

private:
    std::string dir_;
    std::string oldRoot_, oldWritable_;
};

inline void resetGlobals() { testsupport::resetGameGlobals(); }

}  // namespace game_test
