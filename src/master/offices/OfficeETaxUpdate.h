#pragma once
// After an office is changed: its member row of the e-tax service follows, when the user wants
// it and the number has passed the service password.
#include "master/offices/OfficeRecord.h"

// The question, the password window when the number has not passed, then the UPDATE of the
// member's company data. Nothing when the service is not set up or the number is no member;
// a failure is told and leaves the office as saved.
void updateETaxMember(const OfficeRecord& saved);
