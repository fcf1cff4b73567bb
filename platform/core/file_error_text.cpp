/*
 * Turns a system error number into a Korean sentence a screen can show about a failed file save.
 * Several numbers share one sentence, and any number not listed gets the generic unknown-reason
 * sentence.
 */
#include "platform/core/file_error_text.h"

#include <cerrno>

namespace quillory {

QString fileErrorText(int systemError) {
    switch (systemError) {
        case EROFS:
            return QStringLiteral("읽기 전용 위치라 저장할 수 없어요");
        case EACCES:
        case EPERM:
            return QStringLiteral("이 폴더에 저장할 권한이 없어요");
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return QStringLiteral("저장 공간이 부족해요");
        case EFBIG:
            return QStringLiteral("파일이 너무 커서 이 위치에 저장할 수 없어요");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("저장할 폴더를 찾을 수 없어요");
        case EISDIR:
            return QStringLiteral("같은 이름의 폴더가 있어 저장할 수 없어요");
        case ENAMETOOLONG:
            return QStringLiteral("파일 이름이나 경로가 너무 길어요");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("열린 파일이 너무 많아요. 다른 프로그램을 닫고 다시 시도해 주세요");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("다른 프로그램이 이 파일을 쓰고 있어요");
        case EIO:
            return QStringLiteral("디스크에 쓰는 중 오류가 났어요");
        default:
            return QStringLiteral("알 수 없는 이유로 파일을 쓰지 못했어요");
    }
}

}  // namespace quillory
