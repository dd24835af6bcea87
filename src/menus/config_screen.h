// The configuration screen: button bindings and difficulty.
#pragma once

void RunConfigScreen();
