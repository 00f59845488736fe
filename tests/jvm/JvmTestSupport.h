// What the real-JVM tests share: the one JVM of the process, started with
// -Xcheck:jni on a class path, and a capture of standard output, where the
// JNI checks write their warnings.
#pragma once

#include <jni.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace jvmtest {

// A JVM cannot be started twice in a process; CTest runs each test in a process of its own.
inline JavaVM* startedVm(const std::string& classPath) {
    static JavaVM* vm = [&classPath] {
        std::string option = "-Djava.class.path=" + classPath;
        JavaVMOption options[2];
        options[0].optionString = const_cast<char*>("-Xcheck:jni");
        options[1].optionString = option.data();
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return static_cast<JavaVM*>(nullptr);
        return created;
    }();
    return vm;
}

// Collects what is written to standard output while it lives.
class StdoutCapture {
public:
    StdoutCapture() {
        std::fflush(stdout);
        char name[] = "/tmp/vq-jvm-stdout-XXXXXX";
        fd_ = ::mkstemp(name);
        path_ = name;
        saved_ = ::dup(1);
        ::dup2(fd_, 1);
    }
    // Restores standard output and returns what was written.
    std::string finish() {
        std::fflush(stdout);
        ::dup2(saved_, 1);
        ::close(saved_);
        ::close(fd_);
        std::ifstream in(path_);
        std::ostringstream text;
        text << in.rdbuf();
        ::unlink(path_.c_str());
        return text.str();
    }

private:
    int fd_ = -1, saved_ = -1;
    std::string path_;
};

}  // namespace jvmtest
