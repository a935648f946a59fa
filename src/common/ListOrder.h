#pragma once
// The orders the list windows remember in the settings section 정렬기준: the product and the
// customer lists by name (0) or by code (1, the default), the class lists by path or by name.
// The stored numbers are read as Val reads them, so every window reads the same order.

enum class ListOrder { Products, Customers };

// 0 or 1; a missing setting gives 1, any stored number but 0 gives 1.
int listOrder(ListOrder list);
void saveListOrder(ListOrder list, int order);
// Classes by name when 정렬기준/대분류 holds a number other than 0, else by path.
bool classesByName();
