#pragma once

#include <cstddef>
#include <memory>

namespace kolvane {

// The edit component's interface for filling a document that no view shows yet, as its
// version 3.10 declares it (ILoader); the packaged headers leave it out. Made by
// SCI_CREATELOADER; ConvertToDocument hands over the document with the loader's reference,
// for SCI_SETDOCPOINTER.
class ScintillaLoader {
 public:
  virtual int Release() = 0;
  // SC_STATUS_OK, or SC_STATUS_BADALLOC when memory ran out.
  virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
  virtual void* ConvertToDocument() = 0;

 protected:
  ~ScintillaLoader() = default;
};

struct ReleaseLoader {
  void operator()(ScintillaLoader* loader) const { loader->Release(); }
};

// Releases the document with its text unless it was converted.
using LoaderHandle = std::unique_ptr<ScintillaLoader, ReleaseLoader>;

}  // namespace kolvane
