/*
 * Maps each anecdotal-record kind to its stored id and its Korean label through one table indexed
 * by the kind's value.
 */
#include "app/data/models/anecdotal_record_kind.h"

namespace quillory {

namespace {

struct KindText {
    const char* id;
    const char* label;
};

// The rows must follow the order of the kind values, because textsOf indexes this table by
// value().
constexpr std::array<KindText, AnecdotalRecordKind::count> kTexts{{
    {"observation", "관찰"},
    {"counseling", "상담"},
    {"behavior", "행동"},
    {"etc", "기타"},
}};

const KindText& textsOf(AnecdotalRecordKind kind) {
    return kTexts[static_cast<std::size_t>(kind.value())];
}

}  // namespace

const std::array<AnecdotalRecordKind, AnecdotalRecordKind::count>& AnecdotalRecordKind::values() {
    static constexpr std::array<AnecdotalRecordKind, count> all{observation, counseling, behavior, etc};
    return all;
}

// The id is compared with each stored id in values() order. No id, or one that matches none, gives
// observation. The comparison is case-sensitive, so "counseling" gives counseling but "Counseling"
// gives observation.
AnecdotalRecordKind AnecdotalRecordKind::fromId(const std::optional<QString>& id) {
    if (id) {
        for (AnecdotalRecordKind kind : values()) {
            if (*id == QLatin1String(textsOf(kind).id))
                return kind;
        }
    }
    return observation;
}

QString AnecdotalRecordKind::id() const {
    return QString::fromLatin1(textsOf(*this).id);
}

QString AnecdotalRecordKind::label() const {
    // Labels are decoded as UTF-8 because they hold Korean text; ids are plain Latin-1.
    return QString::fromUtf8(textsOf(*this).label);
}

}  // namespace quillory
