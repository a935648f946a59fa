#pragma once
// Unit prices of slip and estimate lines: special prices, the office's unit price, customer
// discounts, incentive and average purchase prices, and the two price writers.
#include <QString>
#include <functional>

// Lets the user choose a price from the price history of a customer, product and side; the
// price, 0 when nothing was chosen. The widget side installs it (the price history window).
using PriceHistoryChooser = std::function<double(const QString& custCode, const QString& prodCode, int side)>;
void setPriceHistoryChooser(PriceHistoryChooser choose);

// Special-price answer: 0 none applies, -1 a special price of 0 applies, else the price.
// Sets what lastSpecialPriceMemo() gives. The method of the user's office chooses the row:
// 0 the newest, 1 a choice in the price history (none without a chooser), 2 the newest when valid on
// dealDate.
double getSpecialPrice(const QString& custCode, const QString& prodCode, const QString& dealDate, int side,
                       const QString& title = QString(), bool silent = false);
QString lastSpecialPriceMemo();
// The office's purchase price (side 0) or sale price (other sides); office -1 = the user's.
double getProdUnitPrice(const QString& prodCode, int side, const QString& custCode, int priceLevel = 0,
                        int office = -1);
// Price of a customer price level; no price levels apply in this system, so 0.
double getLevelPrice(int side, const QString& custCode, const QString& prodCode, double buyPrice,
                     double salePrice, double basePrice, int priceLevel, int office);
// Special price first, else the unit price less the discount rate (-1 = the customer's sale_dc).
double getCustDiscountPrice(const QString& prodCode, const QString& dealDate, int side,
                            const QString& custCode, int priceLevel, bool applyDiscount,
                            double discountRate = -1, bool silent = false);
// Incentive price of the customer's incentive level for the product, from the row of the
// user's office and the given side; 0 when none.
double getBonusPrice(int side, const QString& custCode, const QString& prodCode, double basePrice);
// Cost price of the product at the date by the stock valuation method.
double getAvgBuyPrice(const QString& prodCode, const QString& dealDate);
// Keeps the price as the special price of the customer, product and side; true when written.
bool saveSpecialPrice(const QString& startDate, double price, const QString& prodCode,
                      const QString& custCode, int side);
// Writes the price into the product's sale (side != 0) or purchase price, in every office or
// only the user's by the per-PC setting; true when written.
bool updateProdPrice(double price, const QString& prodCode, int side);
// Hook of the slip's product entry: a product code meant by the typed text; none in this system.
QString getProdExtraText(const QString& typedText);
