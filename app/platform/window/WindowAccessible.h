#pragma once

// Screen readers announce an application's window when it is a frame. Qt presents a
// plain widget window as a client area ("filler"); after this call every such window is
// a frame named with its title. Once per process, after the application object exists.
void PresentWindowsAsFrames();
