; PRINT: writes the text at HL, up to its zero byte, to the open channel.
; Changes A and HL.

NEXT    LD A,(HL)
        OR A
        RET Z           ; the zero byte ends the text
        RST 16          ; the ROM prints the character in A
        INC HL
        JR NEXT
