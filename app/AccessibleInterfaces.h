#pragma once

class QObject;
class QWidget;

// What screen readers are told about the window beyond Qt's own interfaces:
// the window is a frame, texts that take clicks are buttons, pictures that only
// decorate stay out of the way, and an editor shown inside a list is found.

// Registers the interfaces; once per process, before the window's controls exist.
void InstallAccessibleInterfaces();

// Keeps a picture that only decorates away from screen readers.
void MarkDecorative(QWidget *picture);

// Reports `child` as the last child of `host` while it is shown. For a control
// moved into a place the tree does not reach, such as a list's viewport.
void AdoptAccessibleChild(QWidget *host, QWidget *child);

// Drops the interface a screen reader may already hold for `object`, so that
// the next question about it gets one that knows what was set up since.
void RefreshAccessibleInterface(QObject *object);
