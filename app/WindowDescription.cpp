// Placeholder until the window description is written.
#include "app/MainPublic.h"

void TMainForm::BuildWindow() {}
void TMainForm::BindEvents() {}
