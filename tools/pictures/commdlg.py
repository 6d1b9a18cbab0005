"""The common dialogs' small pictures: the folders of the folder tree and the TrueType mark of the
font list, drawn on the list's own ground (transparent round them)."""

from pixmap import Pixmap


def folder_closed():
    return Pixmap(16, 12).art("""
        .kkkkk..........
        kYYYYYk.........
        kkkkkkkkkkkkkkk.
        kYYYYYYYYYYYYYk.
        kYYYYYYYYYYYYyk.
        kYYYYYYYYYYYYyk.
        kYYYYYYYYYYYYyk.
        kYYYYYYYYYYYYyk.
        kYYYYYYYYYYYYyk.
        kYyyyyyyyyyyyyk.
        kkkkkkkkkkkkkkk.
        ................""")


def folder_open():
    return Pixmap(16, 12).art("""
        .kkkkk..........
        kyyyyyk.........
        kyyyyyykkkkkk...
        kyyyyyyyyyyyk...
        kyyykkkkkkkkkkkk
        kyykYYYYYYYYYYYk
        kykYYYYYYYYYYYk.
        kykYYYYYYYYYYYk.
        kkYYYYYYYYYYYk..
        kkYYYYYYYYYYYk..
        kkkkkkkkkkkkkk..
        ................""")


def truetype():
    # Two overlapping T's, the one behind grey, as the mark of a scalable face.
    return Pixmap(14, 12).art("""
        ddddddd.......
        ddddddd.......
        d..dd.d.......
        ...dkkkkkkk...
        ...dkkkkkkk...
        ...dk..kk.k...
        ...dd..kk.....
        .......kk.....
        .......kk.....
        ......kkkk....
        ..............
        ..............""")


PICTURES = {
    'folder_closed_icon': folder_closed,
    'folder_open_icon': folder_open,
    'truetype_icon': truetype,
}
