#pragma once
// The windows of the maker's e-tax service: the join, the password window, the password change,
// the seal image upload and the list of sent invoices.
void registerOwnServiceWindows();
