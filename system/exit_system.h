// Shutting the computer down or restarting it.
#pragma once

// Kind 1 powers off, kind 2 restarts; any other kind does nothing. The request is sent and the
// call returns at once: whether it is granted, refused, or cannot be made is not reported.
void ExitSystem(int kind);
