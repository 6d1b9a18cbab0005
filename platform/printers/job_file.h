// Documents as files: a PDF driver's job becomes a new file in a folder, never one that is there
// already, and a document printed to a named file replaces that file. Either way the bytes first go
// to a hidden temporary file beside the final one, which takes its name only once it is complete:
// a job that fails leaves no half-written PDF under the job's name.
#pragma once

#include "printers/job_output.h"

#include <memory>
#include <string>

namespace orv::printers {

// The folder that the port "PDF:" stands for: the user's documents folder (XDG_DOCUMENTS_DIR, from
// the environment or the XDG user-dirs file), else ~/Documents when it exists, else the home folder.
std::string DocumentsFolder();

// The folder a PDF printer's port names: "PDF:" (any letter case) is DocumentsFolder(); "~/..." is
// in the home folder; anything else is the path as it stands.
std::string FolderOfPort(const std::string& port);

// A file name made of a document's title (UTF-8), without its ".pdf": characters a file name cannot
// hold or should not (slashes, control characters, leading dots and blanks) become "_" or go, and a
// long title is cut at a character boundary; an empty one gives "Document".
std::string FileNameOfTitle(const std::string& title);

// Each document a new file "NAME.pdf", "NAME (2).pdf", ... in the folder.
std::unique_ptr<JobOutput> MakeFolderOutput(const std::string& folder);
// Each document replaces the file at path.
std::unique_ptr<JobOutput> MakeFileOutput(const std::string& path);

} // namespace orv::printers
