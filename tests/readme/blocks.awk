# Writes the fenced code blocks of a Markdown file to dir/block<n>.<language>
# (n counting from 1). With section set, only the blocks under the "## "
# heading of that text.
/^## / { inside = section == "" || $0 == "## " section }
/^```/ {
    if (open) {
        open = 0
        close(file)
    } else if (inside) {
        open = 1
        file = dir "/block" ++n "." (length($0) > 3 ? substr($0, 4) : "txt")
        printf "" > file
    }
    next
}
open { print > file }
