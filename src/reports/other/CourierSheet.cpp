/*
 * Turns the ticked detail lines of the delivery list into rows of the courier's sheet.
 * courierSheet walks the list from row 1, keeps the lines isTickedDetailLine accepts and has
 * courierRow fill each one through kSource, where a 0 leaves the sheet cell empty.
 */
#include "reports/other/CourierSheet.h"

#include "reports/other/DeliverRows.h"

using namespace deliver;

namespace {
// list column by sheet column 1 to 19
constexpr std::array<int, kCourierCols> kSource = {
    Recipient, Zip, Address, Phone, Mobile, 0, 0, FreightPay, Name, 0, Message, 0, 0, 0, 0, 0, 0, Person, 0};
}  // namespace

const std::array<const char*, kCourierCols>& courierCaptions() {
    static const std::array<const char*, kCourierCols> captions = {
        "이름",       "우편번호",       "수화인 주소",  "수화인 전화", "수화인 HP", "택배수량", "택배운임",
        "선착불",     "출판사(상품명)", "선택안함",     "배송메시지",  "송화인명",  "선택안함", "선택안함",
        "송화인주소", "송화인전화",     "송화인휴대폰", "선택안함",    "항공선착불"};
    return captions;
}

int courierSourceColumn(int sheetCol) {
    // Sheet column 1 reads kSource[0], so 9 answers Name; 0 and 20 lie outside and answer 0, like
    // a column without a source.
    return sheetCol >= 1 && sheetCol <= kCourierCols ? kSource[size_t(sheetCol - 1)] : 0;
}

bool isTickedDetailLine(const ListText& text) {
    return text(Tick).trimmed().toDouble() == 1 && !text(RowKey).trimmed().isEmpty();
}

CourierRow courierRow(const ListText& text) {
    CourierRow r;
    for (int c = 0; c < kCourierCols; ++c)
        if (kSource[size_t(c)] != 0) r[size_t(c)] = text(kSource[size_t(c)]);
    return r;
}

CourierSheet courierSheet(int rowCount, const std::function<QString(int col, int row)>& text) {
    CourierSheet s;
    for (int row = 1; row <= rowCount; ++row) {
        const ListText line = [&](int col) { return text(col, row); };
        if (!isTickedDetailLine(line)) continue;
        s.rows.push_back(courierRow(line));
        // Added together with the row, so lineCodes[i] belongs to rows[i].
        s.lineCodes << text(RowKey, row).trimmed();
    }
    return s;
}
