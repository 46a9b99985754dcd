#pragma once
// CardInfo: one bought phone card (of a purchase confirmation or of a past order's detail): the
// top-up code and serial the player uses, with the order's book-keeping.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct CardInfo {
    int64_t ProductItemID = 0;
    int64_t ImportOrderID = 0;
    int64_t ExportOrderID = 0;
    std::string ProductID;
    std::string ProductName;
    int64_t Value = 0;
    std::string Logo;
    std::string Code;
    std::string Serial;
    std::string ExpriredDate;
    std::string ExpriredDateFormat;
    int32_t Status = 0;
    std::string ImportDate;
    std::string PartnerCode;
    std::string Description;
    std::string CategoryName;
    std::string ExportDate;
    std::string ExportDateFormat;
    int32_t Number = 0;

    PORTAL_JSON_FIELDS(ProductItemID, ImportOrderID, ExportOrderID, ProductID, ProductName, Value, Logo, Code, Serial,
                       ExpriredDate, ExpriredDateFormat, Status, ImportDate, PartnerCode, Description, CategoryName,
                       ExportDate, ExportDateFormat, Number)
};
