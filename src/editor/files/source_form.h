// The kinds of source text a save can write beside the picture file. The numbers are the ones
// the save keys pass along, FormNone meaning "picture file only".
#pragma once

namespace zorva {

enum SourceForm {
  FormNone = 0,
  FormAssembler,        // assembler procedure, pixels in row order
  FormAssemblerPlanes,  // assembler procedure, pixels in four-plane order
  FormInline,           // procedure of inline code, four-plane order
  FormC,                // C array, four-plane order
};

}  // namespace zorva
