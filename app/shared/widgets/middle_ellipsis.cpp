/*
 * Shortens text to fit a caller's test by keeping its start and end around "…", cutting only
 * between grapheme clusters. graphemeClusters splits the text, candidate builds the string for a
 * given number of kept clusters, and middleEllipsize binary-searches the largest count the fits
 * predicate accepts.
 */
#include "app/shared/widgets/middle_ellipsis.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace quillory {
namespace {

bool isLoneRegionalIndicator(const QString& cluster) {
    const QList<uint> codePoints = cluster.toUcs4();
    // 0x1F1E6 to 0x1F1FF is the Unicode range of the regional indicator letters that pair up into
    // flags.
    return codePoints.size() == 1 && codePoints.first() >= 0x1F1E6 && codePoints.first() <= 0x1F1FF;
}

QStringList graphemeClusters(const QString& text) {
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    bool openFlag = false;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        start = end;
        // Qt 6.4 splits a flag into its two regional indicators; a pair is one character.
        if (openFlag && isLoneRegionalIndicator(cluster)) {
            clusters.last() += cluster;
            openFlag = false;
            continue;
        }
        openFlag = isLoneRegionalIndicator(cluster);
        clusters << cluster;
    }
    return clusters;
}

// The first ceil(k / 2) clusters, "…", then the last floor(k / 2).
QString candidate(const QStringList& clusters, qsizetype keep) {
    // For keep = 5 this gives head 3 and tail 2; for keep = 0 the result is "…" alone.
    const qsizetype head = (keep + 1) / 2;
    const qsizetype tail = keep / 2;
    return clusters.mid(0, head).join(QString()) + QChar(0x2026) +
           clusters.mid(clusters.size() - tail, tail).join(QString());
}

}  // namespace

QString middleEllipsize(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (text.isEmpty() || fits(text))
        return text;
    const QStringList clusters = graphemeClusters(text);
    qsizetype low = 0;
    // high starts at size - 1 because keeping every cluster is the full text, which has already
    // been rejected above.
    qsizetype high = clusters.size() - 1;
    qsizetype best = -1;
    // The binary search assumes that if keeping n clusters fits, every smaller n fits as well.
    while (low <= high) {
        const qsizetype middle = (low + high) / 2;
        if (fits(candidate(clusters, middle))) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // When no count of at least 1 fits (best is -1 or 0), the first cluster is returned alone
    // without a further fits check.
    return best >= 1 ? candidate(clusters, best) : clusters.first();
}

}  // namespace quillory
