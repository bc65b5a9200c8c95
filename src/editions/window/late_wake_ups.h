#pragma once
// SDL wakes its own wait for events by sending the window a message over a second X
// connection. The X server serves its clients in its own order, so under load a message sent
// just before the window is destroyed may reach the window only after it has gone; the error
// for it comes when SDL closes that connection, where Xlib's default handler would end the
// program with status 1. Called before the window is destroyed, this lets X errors of that one
// kind pass and leaves every other to the handler before it.
void forgiveLateWakeUps();
