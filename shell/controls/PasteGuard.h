#pragma once

namespace hexaloom::inline controls {

// Keeps every text box of the application, whoever made it, from pasting data
// that holds no text. A clipboard whose owner has gone offers data without a
// single format, and the toolkit's multi-line boxes read its first format
// without asking whether there is one. One filter on the application sees every
// paste first (Ctrl+V, Shift+Insert, the middle button, a drop); the suite's
// boxes take plain text only, so data without text is nothing to paste.
// Installing it again does nothing.
void guardPastes();

} // namespace hexaloom::inline controls
