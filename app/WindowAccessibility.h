#pragma once

class TMainForm;

// Makes every control that takes a click reachable with Tab in a sensible
// order and usable from the keyboard, and tells screen readers what each one
// is. Runs once the window's controls exist and their events are bound.
void SetUpKeyboardAndScreenReaderAccess(TMainForm &form);
