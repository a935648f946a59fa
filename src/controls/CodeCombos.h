#pragma once
// Combo boxes filled from code tables: storehouses and offices (code and name) and the VAT kinds.
class HCCombo;
class QComboBox;

// All storehouses ordered by name, with "[전체창고]" first when withAll; selects the code, or
// for -1 the first entry (with all) or the user's storehouse. The list is 3440 twips wide.
void fillStorehouseCombo(HCCombo& combo, bool withAll, int selectCode);
// All offices ordered by name, with "[전체 사업장]" (code 0) first when withAll; selects the user's office.
void fillOfficeCombo(HCCombo& combo, bool withAll);
// One blank entry (data 1) meaning every group, then the customer groups by name (data the code).
// Throws DbError.
void fillGroupCombo(QComboBox& combo);
// "없음", "포함", "별도" (short) or "0 계산안함", "1 부가세포함", "2 부가세별도"; the index is the
// VAT kind; the first entry is selected.
void fillVatCombo(QComboBox& combo, bool withBlank, bool shortTexts);
