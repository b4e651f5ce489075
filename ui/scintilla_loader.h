#pragma once

#include <cstddef>
#include <memory>

// The edit component's interface for filling a document that no view shows yet, declared
// exactly as its version 3.10 declares it (ILoader.h, at global scope), which the packaged
// headers leave out: so that this is the very class the component's document derives from.
// Made by SCI_CREATELOADER; ConvertToDocument hands over the document with the loader's
// reference, for SCI_SETDOCPOINTER.
class ILoader {
 public:
  virtual int Release() = 0;
  // SC_STATUS_OK, or SC_STATUS_BADALLOC when memory ran out.
  virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
  virtual void* ConvertToDocument() = 0;
};

namespace kolvane {

using ScintillaLoader = ::ILoader;

struct ReleaseLoader {
  void operator()(ScintillaLoader* loader) const { loader->Release(); }
};

// Releases the document with its text unless it was converted.
using LoaderHandle = std::unique_ptr<ScintillaLoader, ReleaseLoader>;

}  // namespace kolvane
