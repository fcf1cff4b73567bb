#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory {

// A school found by the NEIS school search.
struct NeisSchool {
    QString officeCode;
    QString officeName;
    QString schoolCode;
    QString schoolName;
    QString schoolKind;
    std::optional<QString> address;

    // Reads a NEIS reply row ("ATPT_OFCDC_SC_CODE", ...); missing values read as "" (address: none), a
    // value that is not text throws RecordTypeError.
    static NeisSchool fromJson(const QVariantMap& row);
    // The stored form: all six keys, address null when absent.
    QVariantMap toJson() const;

    friend bool operator==(const NeisSchool&, const NeisSchool&) = default;
};

}  // namespace quillory
