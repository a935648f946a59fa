#pragma once
// Registration of the schedule windows with the shell's window registry.
void registerScheduleWindows();
