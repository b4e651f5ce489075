#include "ui/system_reason.h"

#include <cerrno>
#include <cstring>

namespace kolvane {
namespace {

struct Reason {
  int error;
  const char16_t* text;
};

// The C library's own Chinese texts, for the failures a save can meet.
constexpr Reason kReasons[] = {
    {EPERM, u"不允许的操作"},
    {ENOENT, u"没有那个文件或目录"},
    {EIO, u"输入/输出错误"},
    {ENXIO, u"没有那个设备或地址"},
    {EBADF, u"错误的文件描述符"},
    {ENOMEM, u"无法分配内存"},
    {EACCES, u"权限不够"},
    {EBUSY, u"设备或资源忙"},
    {EEXIST, u"文件已存在"},
    {EXDEV, u"无效的跨设备链接"},
    {ENODEV, u"没有那个设备"},
    {ENOTDIR, u"不是目录"},
    {EISDIR, u"是一个目录"},
    {EINVAL, u"无效的参数"},
    {ENFILE, u"系统中打开的文件过多"},
    {EMFILE, u"打开的文件过多"},
    {ETXTBSY, u"文本文件忙"},
    {EFBIG, u"文件过大"},
    {ENOSPC, u"设备上没有空间"},
    {ESPIPE, u"非法 seek 操作"},
    {EROFS, u"只读文件系统"},
    {EMLINK, u"过多的链接"},
    {EPIPE, u"断开的管道"},
    {ENAMETOOLONG, u"文件名过长"},
    {ELOOP, u"符号链接的层数过多"},
    {EDQUOT, u"超出磁盘配额"},
    {ESTALE, u"过旧的文件句柄"},
    {ETIMEDOUT, u"连接超时"},
    {EOVERFLOW, u"对已定义的数据类型来说值过大"},
};

}  // namespace

QString SystemReason(int error) {
  for (const Reason& reason : kReasons) {
    if (reason.error == error) return QString::fromUtf16(reason.text);
  }
  // The description alone, in English, and safe on any thread, unlike strerror.
  const char* description = strerrordesc_np(error);
  if (description == nullptr) return QStringLiteral("系统错误 %1").arg(error);
  return QStringLiteral("系统错误 %1（%2）").arg(error).arg(QString::fromUtf8(description));
}

}  // namespace kolvane
