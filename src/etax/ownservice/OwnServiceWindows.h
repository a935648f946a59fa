#pragma once
// The windows of the maker's e-tax service: the join, the password window and the password change.
void registerOwnServiceWindows();
