// The library's entry points as plain functions: the JNI layer's natives call
// them (see JniEntry.cpp), and so do the Linux hosts.
#pragma once

// The library has been loaded: points the engine at the host's classes.
void onLibraryLoad();
// The GL surface was created, `width` x `height` pixels, on the thread that
// is the rendering thread from now on. The first time in the
// process: the frame size, the one GameApplication and the engine's run, which
// calls the start-up routine. Later (the GL context was lost): only the GL
// state is set up again and "event_come_to_foreground" posted; no game state changes.
void nativeInit(int width, int height);
